/*
 * Runs tweens and sequences from a per-run list that owns their states, while handles hold only
 * weak references. StepAll adds frame time to each top-level state and calls Seek, which works out
 * the pass and progress, and ShowPass hands these to the apply function or on to the children. A
 * sequence is a state with children and no apply function; its members leave the list and take
 * their time from it. Callbacks may kill tweens or make new ones at almost any point, so life is
 * checked again after them.
 */
#include "engine/animation/tween.h"

#include "engine/core/run.h"
#include "engine/core/time.h"
#include "engine/object/scene_object.h"
#include "engine/render/renderer.h"

namespace lumo {

/// A tween or a sequence, as a function of the time since it was made.
struct TweenState {
  struct Child {
    double start;
    std::shared_ptr<TweenState> state;
  };

  /// Keeps sums of frame times from missing an end by a rounding error.
  static constexpr double kTolerance = 1e-6;

  bool IsAlive() const { return !ended && owner && tie; }
  // The delay is counted once, not for each pass.
  double Length() const {
    return loops == Tween::kForever ? std::numeric_limits<double>::infinity()
                                    : delay + duration * loops;
  }

  /// Shows the state at `time`, calling back as it passes things.
  void Seek(double time) {
    if (!IsAlive() || time + kTolerance < delay) return;
    // `begun` is not reset by Rearm, so later passes start from the value read the first time.
    if (!std::exchange(begun, true) && begin) begin();

    const bool finishes = time + kTolerance >= Length();
    const double passes = duration > 0 ? std::max(time - delay, 0.0) / duration : 1;
    // With delay 1, duration 2 and 3 loops, time 4 gives 1.5 passes: pass 1, half done. At the
    // end, time 7, the quotient would be 3, so the last pass, 2, is named directly.
    const int64_t pass = finishes ? loops - 1 : static_cast<int64_t>(passes);
    if (pass != currentPass) {
      // Brings the old pass to its end first, so that children complete before they are readied
      // again. If a long frame skips several passes, those between are not shown.
      ShowPass(1);
      currentPass = pass;
      for (Child& child : children) child.state->Rearm();
    }
    ShowPass(finishes || duration <= 0 ? 1 : passes - pass);
    if (IsAlive() && onUpdate) onUpdate();
    // onUpdate may have killed the tween, which must then not complete.
    if (!finishes || !IsAlive()) return;
    // Set before the callback, so that IsPlaying is already false inside it.
    ended = true;
    if (onComplete) onComplete();
  }

  void ShowPass(double progress) {
    const bool backwards = loopType == LoopType::Yoyo && currentPass % 2 == 1;
    // On odd passes of a Yoyo, progress 0.25 shows the pose of 0.75.
    if (backwards) progress = 1 - progress;
    if (apply && IsAlive()) apply(Evaluate(ease, static_cast<float>(progress)));
    for (size_t i = 0; i < children.size() && IsAlive(); ++i) {
      // Copied, because a callback may add children and move the vector's storage. Going backwards
      // the last child comes first, so that where two move the same thing the earlier one has the
      // last word.
      const Child child = children[backwards ? children.size() - 1 - i : i];
      const double time = progress * duration - child.start;
      backwards ? child.state->Scrub(time) : child.state->Seek(time);
    }
  }

  /// Shows the state at `time` without calling back, for a sequence that runs backwards.
  void Scrub(double time) {
    // Beyond its length, a child has not been reached yet on the way back and keeps its end pose.
    if (!IsAlive() || !apply || duration <= 0 || time > Length()) return;
    const double passes = std::max(time - delay, 0.0) / duration;
    // At exactly 2 passes of 2, this stays in pass 1 with progress 1.
    currentPass = std::min<int64_t>(static_cast<int64_t>(passes), loops - 1);
    ShowPass(passes - currentPass);
  }

  /// Readies a sequence's member for the next pass. It keeps its starting value.
  void Rearm() {
    // A killed member stays ended through every later pass.
    ended = killed;
    currentPass = 0;
    for (Child& child : children) child.state->Rearm();
  }

  // Both must live for the tween to go on, but KillAll looks at the owner alone.
  Owner owner, tie;
  double duration = 0, delay = 0, elapsed = 0;
  std::function<void(float)> apply;
  Action begin, onUpdate, onComplete;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  int64_t currentPass = 0;
  bool unscaled = false, begun = false, ended = false, killed = false, inSequence = false;
  std::vector<Child> children;
  // Where Join puts its tween; Append moves it to the end of the timeline.
  double lastAppendedAt = 0;
};

namespace {

using Tweens = std::vector<std::shared_ptr<TweenState>>;

// Applies a change if the state still exists, and gives the handle back for chaining.
template <class Change>
Tween Changed(const Tween& tween, const std::weak_ptr<TweenState>& weak, Change change) {
  if (const auto state = weak.lock()) change(*state);
  return tween;
}

}  // namespace

Tween::Tween(Owner owner, float duration, std::function<void(float)> apply, Action begin) {
  // The list's reference keeps the tween alive when the caller drops the handle.
  const auto state = PerRun<Tweens>().emplace_back(std::make_shared<TweenState>());
  state->owner = state->tie = owner;
  state->duration = std::max(0.0f, duration);
  state->apply = std::move(apply);
  state->begin = std::move(begin);
  m_state = state;
}

Tween Tween::SetEase(Ease ease) const {
  return Changed(*this, m_state, [&](TweenState& state) { state.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
  return Changed(*this, m_state, [&](TweenState& state) { state.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
  return Changed(*this, m_state, [&](TweenState& state) {
    // Any negative count means forever, and 0 becomes one pass.
    state.loops = count < 0 ? kForever : std::max(count, 1);
    state.loopType = type;
  });
}

Tween Tween::SetUnscaled() const {
  return Changed(*this, m_state, [&](TweenState& state) { state.unscaled = true; });
}

Tween Tween::OnUpdate(Action action) const {
  return Changed(*this, m_state, [&](TweenState& state) { state.onUpdate = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
  return Changed(*this, m_state, [&](TweenState& state) { state.onComplete = std::move(action); });
}

Tween Tween::TieTo(Owner owner) const {
  return Changed(*this, m_state, [&](TweenState& state) { state.tie = owner; });
}

bool Tween::IsPlaying() const {
  const auto state = m_state.lock();
  return state && state->IsAlive();
}

void Tween::Kill() const {
  if (const auto state = m_state.lock()) state->ended = state->killed = true;
}

void Tween::KillAll(Owner owner) {
  for (const auto& state : PerRun<Tweens>()) {
    if (state->owner == owner) state->ended = state->killed = true;
  }
}

void Tween::StepAll() {
  Tweens& tweens = PerRun<Tweens>();
  // The count is taken first, so tweens made by callbacks wait for the next frame. Indexing
  // survives the growth of the list, and the states themselves do not move.
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    TweenState& state = *tweens[i];
    if (state.inSequence) continue;
    state.elapsed += state.unscaled ? Time::UnscaledDelta() : Time::Delta();
    // A tween whose callback faults is ended, so it does not fault again every frame.
    if (!Faults::Guard("a tween", [&] { state.Seek(state.elapsed); })) state.ended = true;
  }
  // Removal waits until the loop is done. Members of sequences are dropped here too, as their
  // sequence holds them.
  std::erase_if(tweens, [](const auto& state) { return state->inSequence || !state->IsAlive(); });
}

Sequence::Sequence(Owner owner) : Tween(owner, 0, {}) {}

Sequence Sequence::Append(const Tween& tween) const {
  // After a 1 second tween joined by one of 2 seconds, the next is appended at 2.
  if (const auto state = m_state.lock()) state->lastAppendedAt = state->duration;
  return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
  const auto state = m_state.lock(), child = tween.m_state.lock();
  if (!state || !child) return *this;
  if (child->loops == kForever) child->loops = 1;  // A timeline has an end; loop the sequence.
  child->inSequence = true;
  state->children.push_back({state->lastAppendedAt, child});
  // The child's length is read now, so its delay and loops must be set before it is added.
  state->duration = std::max(state->duration, state->lastAppendedAt + child->Length());
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  // A tween that applies nothing still takes up its time.
  if (const auto state = m_state.lock()) Append(Tween(state->owner, seconds, {}));
  return *this;
}

Sequence Sequence::AppendCallback(Action action) const {
  if (const auto state = m_state.lock())
    Append(tween::DelayedCall(state->owner, 0, std::move(action)));
  return *this;
}

namespace tween {
namespace {

Tween Drive(SceneObject& target, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3),
            Vec3 to, float duration) {
  // A plain pointer is enough, since the target is also the owner and Seek does nothing once that
  // is gone.
  Transform* transform = &target.GetTransform();
  return To(target, std::bind_front(get, transform), std::bind_front(set, transform), to, duration);
}

}  // namespace

Tween DelayedCall(Owner owner, float seconds, Action action) {
  return Tween(owner, seconds, {}).OnComplete(std::move(action));
}

Tween Move(SceneObject& target, Vec3 worldPosition, float duration) {
  return Drive(target, &Transform::Position, &Transform::SetPosition, worldPosition, duration);
}

Tween LocalMove(SceneObject& target, Vec3 position, float duration) {
  return Drive(target, &Transform::LocalPosition, &Transform::SetLocalPosition, position, duration);
}

Tween Scale(SceneObject& target, Vec3 scale, float duration) {
  return Drive(target, &Transform::LocalScale, &Transform::SetLocalScale, scale, duration);
}

Tween LocalRotate(SceneObject& target, Vec3 degrees, float duration) {
  Transform* transform = &target.GetTransform();
  const auto nearestStart = [=] {
    // Shifts the start by whole turns to within 180 degrees of the goal: from 350 to 10 it starts
    // at -10 and turns 20.
    return degrees + WrapDegrees(transform->LocalEuler() - degrees + 180.0f) - 180.0f;
  };
  return To(target, nearestStart, std::bind_front(&Transform::SetLocalEuler, transform), degrees,
            duration);
}

Tween PunchScale(SceneObject& target, Vec3 punch, float duration, int vibrato, float elasticity) {
  Transform* transform = &target.GetTransform();
  // Shared, because the begin action writes the resting scale that the apply function reads.
  const auto rest = std::make_shared<Vec3>();
  // Counts half waves, at least one out and one back; 10 a second for 0.5 seconds makes 5. A whole
  // number brings the sine back to 0 at the end.
  const float swings = std::max(2.0f, std::floor(vibrato * duration));
  const auto apply = [=](float t) {
    // The factor 1 - t makes each swing smaller than the last. Negative swings are scaled by
    // `elasticity`, so at 0 the scale does not pass its rest.
    const float swing = std::sin(t * swings * kPi) * (1 - t);
    transform->SetLocalScale(*rest + punch * (swing < 0 ? swing * elasticity : swing));
  };
  // Linear, as the swing has its own shape and the default ease would distort its timing.
  return Tween(target, duration, apply, [=] { *rest = transform->LocalScale(); })
      .SetEase(Ease::Linear);
}

Tween Tint(Renderer& target, Color color, float duration) {
  Color* tint = &target.color;
  return To(
      target, [=] { return *tint; }, [=](Color value) { *tint = value; }, color, duration);
}

Tween Fade(Fadeable& target, float alpha, float duration) {
  return To(target, std::bind_front(&Fadeable::Alpha, &target),
            std::bind_front(&Fadeable::SetAlpha, &target), alpha, duration);
}

}  // namespace tween
}  // namespace lumo
