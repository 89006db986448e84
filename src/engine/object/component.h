// A piece of behaviour attached to a scene object, called by the engine through its hooks.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/object/active_list.h"
#include "engine/object/routine.h"

namespace lumo {

class Collider;
class SceneObject;
class Transform;

/// A constructor only sets defaults: the component has no object yet, and its template fills its
/// public fields afterwards.
class Component : public Tracked {
 public:
  SceneObject& Object() const { return *m_object; }
  Transform& GetTransform() const;

  bool IsEnabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object that is active in the scene.
  bool IsActiveAndEnabled() const { return m_live; }

  /// On an inactive object the routine is dropped, with a warning.
  RoutineHandle StartRoutine(Routine routine);
  /// A routine that waits that many game seconds and then calls `action`.
  RoutineHandle After(float seconds, Action action);
  void StopAllRoutines();

  /// Removes this component from its object at the end of the frame.
  void DestroyComponent();

  /// Once, when the object is first active. In a tree that is activated together, every OnCreate
  /// runs before any OnEnable.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the component's first frame.
  virtual void OnStart() {}
  virtual void OnFrame() {}
  /// After the frame's triggers, routines, tweens and animators.
  virtual void OnLateFrame() {}
  /// The place for immediate-mode debug panels.
  virtual void OnOverlay() {}
  virtual void OnDisable() {}
  /// Only if OnCreate ran.
  virtual void OnDestroy() {}

  /// A collider on this object and `other` have begun to overlap, and one of them is a trigger.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  /// The platform has sent this object a message, by its name.
  virtual void OnMessage(std::string_view /*method*/, std::string_view /*argument*/) {}
  /// The object has moved to another parent.
  virtual void OnParentChanged() {}

  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  /// OnFrame runs from the lowest order to the highest, and in order of enabling among equals.
  virtual int FrameOrder() const { return 0; }

 private:
  friend class RunningRoutine;
  friend class Scene;
  friend class SceneObject;

  /// One of the per-frame hooks: whether the class overrides it, and its place in the scene's list.
  struct Hook {
    bool wanted = false;
    ActiveList<Component>::Place place = ActiveList<Component>::kNowhere;
  };

  void Create();
  void UpdateLiveness();
  void Finish();

  SceneObject* m_object = nullptr;
  std::vector<RoutineHandle> m_routines;
  Hook m_frame, m_lateFrame, m_overlay;
  bool m_enabled = true;
  bool m_created = false;
  bool m_live = false;
  bool m_started = false;
  bool m_finished = false;
};

}  // namespace lumo
