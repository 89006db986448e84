/*
 * Drives the stage's effects with tweens and timers, and moves the camera between three stored
 * views. Fever changes its flag and raises its signal at once, while the cover fades; on the way
 * out the decorations go only when that fade completes. SetUpCameraFocus derives the views from a
 * song's background, so it has to run before the focus calls can frame that song's cast. Those
 * calls end in MoveCamera, which replaces any move in progress.
 */
#include "gameplay/tr_effect_controller.h"

#include "content/asset_tables.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace lumo {
namespace {

constexpr float kFeverFadeTime = 0.5f, kSickFlashTime = 0.5f, kGlowFadeTime = 0.25f;
constexpr float kMiddleSize = 18, kCloseSize = 17;
/// How far a close view stays inwards of its character.
constexpr float kFocusInset = 4;
constexpr int kLanes = 4;

}  // namespace

void TR_EffectController::OnStart() {
  // Until a background is set up, all three views are the camera's starting place.
  camMiddleCharacter = camEnemy = camPlayer = environmentCamera->GetTransform().Position();
  SetFeverModeOff();
}

Tween TR_EffectController::SwitchFever(bool on) {
  m_isInFeverMode = on;
  sig_onEnterFeverMode.Emit(on);
  // The end of one span must not take the next one's decorations down.
  Tween::KillAll(feverModeCover);
  return tween::Tint(*feverModeCover, kBlack.WithAlpha(on ? 0.2f : 0), kFeverFadeTime).TieTo(this);
}

void TR_EffectController::ShowFeverDecorations(bool shown) {
  feverMode->SetActive(shown);
  for (const Ref<SceneObject>& lightning : ArrowLightnings) lightning->SetActive(shown);
}

void TR_EffectController::SetFeverModeOn() {
  SwitchFever(true);
  ShowFeverDecorations(true);
}

void TR_EffectController::SetFeverModeOff() {
  SwitchFever(false).OnComplete([this] {
    sickFeverEffect->SetActive(false);
    ShowFeverDecorations(false);
    ResetGradient();
  });
}

void TR_EffectController::SetSickFeverEffect() {
  // Without this stop, an earlier flash's timer would end the new one early: of flashes at 0 and
  // 0.3 s, the second would go dark at 0.5 instead of 0.8.
  co_sickFeverEffect.Stop();
  sickFeverEffect->SetActive(true);
  co_sickFeverEffect = After(kSickFlashTime, [this] { sickFeverEffect->SetActive(false); });
}

void TR_EffectController::SetGradient(int lane, bool on) {
  if (lane < 0 || lane >= kLanes) return;
  const Glow* glows[] = {&gradientLeftArrow, &gradientDownArrow, &gradientUpArrow,
                         &gradientRightArrow};
  for (const Ref<SpriteRenderer>& renderer : *glows[lane]) {
    // A fade still running would fight the new one over the same alpha.
    Tween::KillAll(renderer);
    tween::Fade(*renderer, on ? 1 : 0, kGlowFadeTime);
  }
}

void TR_EffectController::ResetGradient() {
  for (int lane = 0; lane < kLanes; ++lane) SetGradient(lane, false);
}

void TR_EffectController::PlayMissNoteEffect() { missNoteEffect->Play("MissNote"); }

void TR_EffectController::SetUpCameraFocus(const BackgroundConfig& background) {
  posEnemy->GetTransform().SetLocalPosition({background.enemyPos, 0});
  posPlayer->GetTransform().SetLocalPosition({background.playerPos, 0});
  posMiddleCharacter->GetTransform().SetLocalPosition({background.midPos, 0});

  // The close views keep the resting y and z; only x is replaced below.
  camMiddleCharacter = camEnemy = camPlayer = CameraRest();
  // With midPos within 1e-5 of the origin, the opponent's view stays at the resting place and
  // FocusOnEnemy differs from the middle only in zoom.
  if (glm::dot(background.midPos, background.midPos) >= 1e-10f) {
    camEnemy.x = posEnemy->GetTransform().Position().x + kFocusInset;
  }
  // A player standing at x = 10 is viewed from x = 6.
  camPlayer.x = posPlayer->GetTransform().Position().x - kFocusInset;
}

Vec3 TR_EffectController::CameraRest() const {
  // A focused view taken for the middle one would stay for every song after.
  if (m_focused || m_cameraMove.IsPlaying()) return camMiddleCharacter;
  return environmentCamera->GetTransform().Position();
}

void TR_EffectController::FocusOnEnemy() {
  m_focused = true;
  MoveCamera(camEnemy, kCloseSize);
}

void TR_EffectController::FocusOnPlayer() {
  m_focused = true;
  MoveCamera(camPlayer, kCloseSize);
}

void TR_EffectController::ResetFocusCamera() {
  m_focused = false;
  MoveCamera(camMiddleCharacter, kMiddleSize);
}

void TR_EffectController::FocusOnMiddle(float duration) {
  StartRoutine(FocusCameraBackToMiddle(duration));
}

Routine TR_EffectController::FocusCameraBackToMiddle(float duration) {
  co_await Seconds(duration);
  co_await NextFrame();
  ResetFocusCamera();
}

void TR_EffectController::MoveCamera(Vec3 position, float size) {
  Camera* camera = &*environmentCamera;
  // The zoom is tweened on the camera and the move on its object, so both have to be cleared.
  Tween::KillAll(camera);
  Tween::KillAll(camera->Object());
  // Kept so that CameraRest can tell when the camera is still on its way.
  m_cameraMove = tween::LocalMove(camera->Object(), position, tweeningTime);
  tween::Value(camera, camera->orthographicSize, size, tweeningTime,
               [camera](float value) { camera->orthographicSize = value; });
}

}  // namespace lumo
