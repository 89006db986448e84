// The base of tween components that sit on an object: a factor driven from 0 to 1 over a
// duration, with an ease, a direction and a repeat style, handed to the subclass every frame.
#pragma once

#include "engine/animation/ease.h"
#include "engine/object/component.h"
#include "engine/object/scene_object.h"

namespace lumo {

class Tweener : public Component {
 public:
  enum class Style { Once, Loop, PingPong };

  float duration = 1;
  float delay = 0;
  Ease ease = Ease::Linear;
  Style style = Style::Once;
  bool ignoreTimeScale = false;

  /// From 0 to 1, before the ease.
  float Factor() const { return m_factor; }
  bool IsForward() const { return m_forward; }

  /// Runs towards the end, or back towards the start, from where it stands.
  void Play(bool forward);
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  /// Applies a factor at once, eased.
  void Sample(float factor, bool isFinished);

  /// The object's tweener of that kind, added if it has none, playing forward from the start.
  template <class T>
  static T& Begin(SceneObject& object, float duration) {
    T& tweener = object.GetOrAdd<T>();
    tweener.duration = duration;
    tweener.m_factor = 0;
    tweener.m_waited = 0;
    tweener.m_forward = true;
    tweener.SetEnabled(true);
    return tweener;
  }

  void OnFrame() override;

 protected:
  virtual void OnUpdate(float factor, bool isFinished) = 0;

 private:
  float m_factor = 0;
  float m_waited = 0;
  bool m_forward = true;
};

}  // namespace lumo
