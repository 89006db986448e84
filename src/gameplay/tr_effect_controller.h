// How the stage reacts to play: fever, the flash of a SICK, lane glows, misses and camera moves.
#pragma once

#include <vector>

#include "app/singleton_mono.h"
#include "engine/animation/tween.h"

namespace lumo {

class Animator;
class Camera;
class SpriteRenderer;
struct BackgroundConfig;

class TR_EffectController : public SingletonMono<TR_EffectController> {
 public:
  using FeverModeEvent = Signal<bool>;
  using Glow = std::vector<Ref<SpriteRenderer>>;

  Ref<SceneObject> feverMode, sickFeverEffect;
  Ref<SpriteRenderer> feverModeCover;
  Ref<Camera> environmentCamera;
  Ref<SceneObject> posMiddleCharacter, posEnemy, posPlayer;
  float tweeningTime = 0.7f;
  Ref<Animator> missNoteEffect;
  std::vector<Ref<SceneObject>> ArrowLightnings;
  Glow gradientLeftArrow, gradientDownArrow, gradientUpArrow, gradientRightArrow;
  FeverModeEvent sig_onEnterFeverMode;

  bool IsInFeverMode() const { return m_isInFeverMode; }
  void SetFeverModeOn();
  void SetFeverModeOff();
  void SetSickFeverEffect();
  /// `lane` is a TypeAnim value; any other does nothing.
  void SetGradient(int lane, bool on);
  void ResetGradient();
  void PlayMissNoteEffect();

  void SetUpCameraFocus(const BackgroundConfig& background);
  void FocusOnEnemy();
  void FocusOnPlayer();
  void FocusOnMiddle(float duration);
  Routine FocusCameraBackToMiddle(float duration);
  void ResetFocusCamera();

  void OnStart() override;

 private:
  Tween SwitchFever(bool on);
  void ShowFeverDecorations(bool shown);
  void MoveCamera(Vec3 position, float size);
  /// Where the camera stands when nothing is in focus, even while it is away or on its way back.
  Vec3 CameraRest() const;

  bool m_isInFeverMode = false;
  bool m_focused = false;
  Tween m_cameraMove;
  RoutineHandle co_sickFeverEffect;
  Vec3 camMiddleCharacter{0}, camEnemy{0}, camPlayer{0};
};

}  // namespace lumo
