/*
 * Plays one effect by sampling animCurve and applying the value to the resting pose captured when
 * the play was requested. Two Play records hold the progress, one stepped by a routine and one by
 * OnLateFrame, and both go through the same Step, Apply and Finish. A play is a number of passes
 * over the curve; when none remain, Finish settles the pose and clears the running flag.
 */
#include "app/gui/gui_animation.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/object/scene_object.h"
#include "engine/ui/text.h"

namespace lumo {
namespace {

constexpr float kRoutineStep = 0.02f;

// Relies on the order of the enumerators: the four moves stand together, as do the three turns
// tested below.
bool IsMove(GUIAnimType type) {
  return type >= GUIAnimType::MoveHorizontal && type <= GUIAnimType::MoveToLocalPos;
}
bool IsRotation(GUIAnimType type) {
  return type >= GUIAnimType::RotateX && type <= GUIAnimType::RotateZ;
}

}  // namespace

void GUIAnimation::PlayGUIAnimation(const GUIParams& parameters) {
  for (auto [index, setting] :
       {std::pair{0, &isReverseAnim}, {1, &isResetPos}, {2, &isPlayRoutine}}) {
    // The settings are members, so a value given once also holds for later plays that leave it
    // out.
    if (const bool* value = parameters.Find<bool>(index)) *setting = *value;
  }
  const Transform& transform = GetTransform();
  // Must come before Start, which takes the first step of a frame play itself, and Apply works
  // from these values.
  m_restingPosition = transform.LocalPosition();
  m_restingAngles = transform.LocalEuler();
  m_restingScale = transform.LocalScale();
  isPlayRoutine ? Start(m_routinePlay, true) : Start(m_framePlay, false);
}

void GUIAnimation::PlayGUIAnimation(GUIAnimType type, const std::any& destination,
                                    const GUIParams& parameters) {
  animType = type;
  // The pointer form of any_cast gives null for any other type, so a zoom given 2 or 2.0 instead
  // of 2.0f plays nothing.
  const auto* number = std::any_cast<float>(&destination);
  const auto* point = std::any_cast<Vec3>(&destination);
  const auto* label = std::any_cast<Ref<ui::Text>>(&destination);
  switch (type) {
    case GUIAnimType::MoveHorizontal:
    case GUIAnimType::MoveVertical:
      if (!number) return;
      moveDistance = *number;
      break;
    case GUIAnimType::RotateX:
    case GUIAnimType::RotateY:
    case GUIAnimType::RotateZ:
      if (!number) return;
      rotAngle = *number;
      break;
    case GUIAnimType::Zoom:
      if (!number) return;
      zoomScale = *number;
      break;
    case GUIAnimType::Blink:
      if (!number) return;
      showingPercent = *number;
      break;
    case GUIAnimType::MoveToWorldPos:
    case GUIAnimType::MoveToLocalPos:
      if (!point) return;
      moveTo = *point;
      break;
    case GUIAnimType::ScrollInt:
    case GUIAnimType::ScrollFloat:
      if (!label) return;
      textBox = *label;
      break;
    default:
      // None and Gradient have no destination and play nothing through this overload.
      return;
  }
  PlayGUIAnimation(parameters);
}

bool GUIAnimation::CanPlay() const {
  return animType != GUIAnimType::None && animCurve.Keys().size() >= 2;
}

bool GUIAnimation::IsPlaying() const { return m_routinePlay.running || m_framePlay.running; }

void GUIAnimation::Start(Play& play, bool routine) {
  if (!CanPlay()) return;
  const auto& keys = animCurve.Keys();
  // Both ways agree for a curve whose first key is at 0. With keys at 0.5 and 2, a routine play
  // lasts 1.5 s and a frame play 2 s.
  play.duration = routine ? keys.back().time - keys.front().time : keys.back().time;
  play.start = Time::Now();
  play.elapsed = 0;
  AnimationBeginEvent.Emit();
  switch (animType) {
    case GUIAnimType::MoveHorizontal:
      play.vector = {moveDistance, 0, 0};
      break;
    case GUIAnimType::MoveVertical:
      play.vector = {0, moveDistance, 0};
      break;
    case GUIAnimType::MoveToWorldPos:
      play.vector = GetTransform().ToLocal(moveTo);
      break;
    case GUIAnimType::MoveToLocalPos:
      // An offset from the current position, so that a curve value of 1 lands on moveTo: from x 10
      // to x 50 it is 40, and a value of 0.5 gives x 30.
      play.vector = moveTo - GetTransform().LocalPosition();
      break;
    case GUIAnimType::RotateX:
      play.vector = {rotAngle, 0, 0};
      break;
    case GUIAnimType::RotateY:
      play.vector = {0, rotAngle, 0};
      break;
    case GUIAnimType::RotateZ:
      play.vector = {0, 0, rotAngle};
      break;
    default:
      play.vector = Vec3(0);
      break;
  }
  // A loop gets 1 as well; Step never counts it down, so it stays above zero until the play is
  // ended from outside.
  play.passes = playType == GUIAnimPlayType::Several ? loopCount : 1;
  // Set before the first step, which would otherwise return false at once.
  play.running = true;
  if (routine) {
    m_routine.Stop();
    m_routine = StartRoutine(RunRoutine());
  } else {
    Step(play);
  }
}

Routine GUIAnimation::RunRoutine() {
  while (Step(m_routinePlay)) co_await Seconds(kRoutineStep);
}

void GUIAnimation::OnLateFrame() {
  if (m_framePlay.running) Step(m_framePlay);
}

bool GUIAnimation::Step(Play& play) {
  if (!play.running) return false;
  // Reached when Several is played with a loopCount of 0 or less: the play finishes without a
  // pass.
  if (play.passes <= 0) {
    Finish(play);
    return false;
  }
  if (play.elapsed < play.duration) {
    // A reversed play reads the curve backwards: with a duration of 2 and 0.5 elapsed, it samples
    // 1.5.
    const double t = isReverseAnim ? play.duration - play.elapsed : play.elapsed;
    Apply(play, animCurve.Evaluate(static_cast<float>(t)), false);
    // Measured after the pose, so the first step of a pass shows exactly 0 and a later one shows
    // the time taken by the step before it.
    play.elapsed = Time::Now() - play.start;
    return true;
  }
  // Steps seldom fall exactly on the duration, so the end of the pass is applied on its own.
  Apply(play, animCurve.Evaluate(isReverseAnim ? 0 : static_cast<float>(play.duration)), true);
  if (playType != GUIAnimPlayType::Loop) --play.passes;
  play.elapsed = 0;
  play.start = Time::Now();
  AnimationEndEvent.Emit();
  if (play.passes > 0) {
    AnimationBeginEvent.Emit();
    return true;
  }
  Finish(play);
  return false;
}

void GUIAnimation::Finish(Play& play) {
  Transform& transform = GetTransform();
  if (IsMove(animType) || IsRotation(animType) || animType == GUIAnimType::Zoom) {
    if (isResetPos) {
      transform.SetLocalPosition(m_restingPosition);
      transform.SetLocalEuler(m_restingAngles);
      transform.SetLocalScale(m_restingScale);
    } else {
      m_restingPosition = transform.LocalPosition();
      m_restingAngles = transform.LocalEuler();
      m_restingScale = transform.LocalScale();
    }
  } else if (animType == GUIAnimType::Blink) {
    transform.SetLocalScale(m_restingScale);
  } else {
    // With passEnd set the value is ignored; the label gets its final number.
    ShowNumber(0, true);
  }
  play.running = false;
}

void GUIAnimation::ForceEndAnim() {
  Play& play = isPlayRoutine ? m_routinePlay : m_framePlay;
  if (!play.running || !CanPlay()) return;
  if (isPlayRoutine) m_routine.Stop();
  play.running = false;
  AnimationEndEvent.Emit();
  play.passes = 0;
  // A reversed blink ends its pass at scale 0, so the widget gets its resting scale back instead.
  if (animType == GUIAnimType::Blink) return GetTransform().SetLocalScale(m_restingScale);
  // Finish is not called here, so isResetPos has no effect and a moved widget stays at the end of
  // its curve.
  Apply(play, animCurve.Evaluate(isReverseAnim ? 0 : static_cast<float>(play.duration)), true);
}

void GUIAnimation::Apply(const Play& play, float value, bool passEnd) {
  Transform& transform = GetTransform();
  if (IsMove(animType)) {
    transform.SetLocalPosition(m_restingPosition + play.vector * value);
  } else if (IsRotation(animType)) {
    transform.SetLocalEuler(m_restingAngles + play.vector * value);
  } else if (animType == GUIAnimType::Zoom) {
    // With a zoomScale of 0.5, a curve value of 0 gives half the resting size and 1 gives the full
    // size, 0.5 * (1 + 1).
    transform.SetLocalScale(m_restingScale * zoomScale * (1 + value));
  } else if (animType == GUIAnimType::Blink) {
    if (passEnd) {
      transform.SetLocalScale(isReverseAnim ? Vec3(0) : m_restingScale);
    } else {
      // showingPercent is a fraction: with 0.25 and a duration of 2, the widget shows for the
      // first 0.5 s and then has scale 0. Reversed, it is hidden first.
      const float shown = play.elapsed < play.duration * showingPercent ? 1.0f : 0.0f;
      transform.SetLocalScale(m_restingScale * (isReverseAnim ? 1 - shown : shown));
    }
  } else {
    ShowNumber(value, passEnd);
  }
}

void GUIAnimation::ShowNumber(float value, bool passEnd) {
  if (!textBox) return;
  if (animType == GUIAnimType::ScrollInt) {
    // The end is exact even if the curve does not finish at 1. Between the ends, a count from 10
    // to 20 at 0.25 gives 12.5 and shows 12.
    const int end = isReverseAnim ? fromInt : toInt;
    // nearbyint rounds halves to even, as the label should.
    const int shown = passEnd ? end
                              : static_cast<int>(std::nearbyint(
                                    fromInt + value * static_cast<float>(toInt - fromInt)));
    textBox->SetText(std::to_string(shown));
  } else if (animType == GUIAnimType::ScrollFloat) {
    const float end = isReverseAnim ? fromFloat : toFloat;
    textBox->SetText(fmt::format("{}", passEnd ? end : fromFloat + value * (toFloat - fromFloat)));
  }
}

}  // namespace lumo
