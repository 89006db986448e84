// Creates a screen from its template on first show, and drives its status and its transitions.
#pragma once

#include <string>
#include <vector>

#include "app/gui/gui_base.h"
#include "engine/animation/animation_clip.h"
#include "engine/core/math.h"
#include "engine/object/template.h"

namespace lumo {

class Camera;
namespace ui {
class Canvas;
}

enum class GUIStatus { Invalid, Ready, Showing, Showed, Hiding, Hidden };
enum class GUIAnimationType { None, AnimationClip, Scripting };
enum class GUIAnimShowHide {
  Direct,
  MoveHorizontal,
  MoveVertical,
  RotateX,
  RotateY,
  RotateZ,
  Zoom
};
enum class GUIHideAction { Disable, Destroy };

class GUIHandlerBase : public Component {
 public:
  Template guiTemplateObj;
  /// The screen takes part in the test of which one the back key goes to.
  bool processBackKey = true;
  std::string guiName;
  Ref<Camera> guiCamera;
  GUIAnimationType guiAnimType = GUIAnimationType::None;
  GUIAnimShowHide showAnim = GUIAnimShowHide::Direct;
  GUIAnimShowHide hideAnim = GUIAnimShowHide::Direct;
  Curve showCurve, hideCurve;
  ClipPtr showAnimClip, hideAnimClip;
  GUIHideAction hideAction = GUIHideAction::Disable;

  GUIStatus status = GUIStatus::Invalid;
  Ref<SceneObject> guiObject;
  Ref<GUIBase> gui;
  Ref<ui::Canvas> guiCanvas;
  Ref<SceneObject> rootGUI;

  Signal<> onBeginShowing, onEndShowing, onBeginHidding, onEndHidding;

  /// Makes sure that the screen exists.
  bool Init();
  /// Builds the screen, inactive. Null if that fails.
  virtual SceneObject* InitExc();
  virtual bool Show(const GUIParams& params = {});
  virtual void Hide(const GUIParams& params = {});

  bool IsShowed() const { return status == GUIStatus::Showed; }
  template <class T>
  Ref<T> GetGUI() const {
    return dynamic_cast<T*>(gui.Get());
  }

  void OnEnable() override;

 private:
  /// A child of the canvas, and how it stands when no transition is moving it.
  struct RestingChild {
    Ref<SceneObject> object;
    Vec3 position, angles, scale;
  };

  SceneObject& FindRoot();
  void BindScreen();
  std::vector<SceneObject*> CanvasChildren() const;
  void RecordRestingChildren();
  void AddClips();
  /// Those of the screen's widget animations that play by themselves start as it shows.
  void PlayAutoAnimations();
  /// Every one of them goes to its end as the screen hides.
  void EndAnimations();

  void StartTransition(GUIStatus during, Routine routine);
  Routine ShowRoutine(GUIParams params);
  Routine HideRoutine(GUIParams params);
  Routine Animate(bool showing);
  Routine PlayClip(bool showing);
  void Pose(GUIAnimShowHide kind, float progress);
  Routine DestroyRoutine();

  std::vector<RestingChild> m_resting;
  RoutineHandle m_transition, m_destruction;
};

}  // namespace lumo
