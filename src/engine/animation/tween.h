// Values that move over time, alone or in sequences. A tween dies with its owner, but goes on
// while the owner is inactive.
//
//   tween::Scale(button, Vec3(1), 0.5f).SetEase(Ease::OutBack).OnComplete([this] { Done(); });
#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/animation/ease.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"

namespace lumo {

class Fadeable;
class Renderer;
class SceneObject;
struct TweenState;

enum class LoopType { Restart, Yoyo };

/// A handle: dropping it leaves the tween running, and an empty or finished one ignores every call.
/// A tween takes its first step, and reads its starting value, in the next tween phase of a frame.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  /// Calls `begin` when it starts, then `apply` with its eased progress at every step.
  Tween(Owner owner, float duration, std::function<void(float)> apply, Action begin = {});

  /// OutQuad unless set.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  /// The number of passes in all, or kForever.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  /// Ignores the time scale.
  Tween SetUnscaled() const;
  Tween OnUpdate(Action action) const;
  Tween OnComplete(Action action) const;
  /// Also dies with `owner`: for a callback that uses something other than the tween's target.
  Tween TieTo(Owner owner) const;

  bool IsPlaying() const;
  /// Stops where it stands, without completing.
  void Kill() const;

  /// Kills every tween made for that owner or target.
  static void KillAll(Owner owner);
  static void StepAll();

 protected:
  std::weak_ptr<TweenState> m_state;
  friend class Sequence;
};

/// Tweens laid on one timeline. Each keeps its ease, delay, loops and callbacks.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(Owner owner);

  /// After everything so far.
  Sequence Append(const Tween& tween) const;
  /// Beside the last one appended.
  Sequence Join(const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action action) const;
};

namespace tween {

/// Whole numbers are rounded to the nearest.
template <class T>
T Between(const T& from, const T& to, float t) {
  if (t == 1) return to;
  if constexpr (std::is_integral_v<T>) {
    return from + static_cast<T>(std::round((static_cast<double>(to) - from) * t));
  } else {
    return Lerp(from, to, t);
  }
}

template <class T, class Set>
Tween Value(Owner owner, T from, T to, float duration, Set set) {
  return Tween(owner, duration, [=](float t) { set(Between(from, to, t)); });
}

/// From whatever `get` gives when the tween starts.
template <class T, class Get, class Set>
Tween To(Owner owner, Get get, Set set, T to, float duration) {
  auto from = std::make_shared<T>();
  return Tween(
      owner, duration, [=](float t) { set(Between(*from, to, t)); }, [=] { *from = get(); });
}

Tween DelayedCall(Owner owner, float seconds, Action action);

// These are owned by their target.
Tween Move(SceneObject& target, Vec3 worldPosition, float duration);
Tween LocalMove(SceneObject& target, Vec3 position, float duration);
Tween Scale(SceneObject& target, Vec3 scale, float duration);
/// The short way round on each axis.
Tween LocalRotate(SceneObject& target, Vec3 degrees, float duration);
/// Springs out by `punch` and settles back, `vibrato` swings a second. `elasticity` is how far the
/// swings go past the resting scale, from 0 to 1.
Tween PunchScale(SceneObject& target, Vec3 punch, float duration, int vibrato = 10,
                 float elasticity = 1);
Tween Tint(Renderer& target, Color color, float duration);
Tween Fade(Fadeable& target, float alpha, float duration);

}  // namespace tween
}  // namespace lumo
