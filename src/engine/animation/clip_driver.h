// What animators and clip players share: playing one clip at a time on the tree below them.
#pragma once

#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/math.h"
#include "engine/object/component.h"

namespace lumo {

class ClipDriver : public Component {
 public:
  float speed = 1;

  /// Advances every enabled driver by the frame's game time.
  static void StepAll();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// Puts back what the previous clip moved, and shows `clip` (which may be null) at `time`.
  void Begin(ClipPtr clip, float time = 0);
  /// Moves the clip on. False once a clip that does not loop has reached its end.
  bool Advance(float seconds);

  virtual void Step(float seconds) = 0;

 private:
  struct Binding {
    const AnimationClip::Track* track;
    Ref<SceneObject> target;
    Vec3 rest;
    float applied = 0;
  };

  static void Apply(Binding& binding, float value);
  static void Restore(Binding& binding);
  void Bind();
  void Sample();

  ClipPtr m_clip;
  std::vector<Binding> m_bindings;
  float m_time = 0;
  unsigned m_begins = 0;
  ActiveList<ClipDriver>::Place m_place = ActiveList<ClipDriver>::kNowhere;
};

}  // namespace lumo
