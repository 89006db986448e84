/*
 * Turns drags, wheel notches and leftover speed into an offset, which SetOffset applies by moving
 * the content. During a drag OnDrag moves the content itself and OnLateFrame only measures the
 * speed; otherwise Coast adds the wheel and the inertia and brings the content back from beyond
 * its ends. The velocity is the content's while m_wheelLeft is a change of offset, so only the
 * former goes through kOffsetSign.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/object/scene_object.h"

namespace lumo::ui {
namespace {

/// From a move of the content to the change of offset, and back.
constexpr Vec2 kOffsetSign{-1, 1};

// Rates of exponential decay, per second.
constexpr float kFriction = 2.2f;
constexpr float kEdgeFriction = 30;
constexpr float kSpring = 12;
constexpr float kWheelEase = 20;
constexpr float kVelocitySmoothing = 25;

// Movement below these ends at once, as exponential decay alone never reaches zero.
constexpr float kRestSpeed = 5;
constexpr float kRestDistance = 0.1f;
/// A touch on content that moves faster than this only stops it.
constexpr float kCatchSpeed = 250;
constexpr float kMaxStretch = 160;
constexpr float kWheelStep = 110;

float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

}  // namespace

const Rect& ScrollView::Viewport() const {
  return RectTransform::Of(*content->Object().Parent()).LocalRect();
}

Vec2 ScrollView::Offset() const {
  const Vec2 origin = content->GetTransform().LocalPosition();
  const Rect& rect = content->LocalRect();
  const Rect& view = Viewport();
  // Measured between edges in the viewport's space, so the content's pivot and anchors do not
  // matter.
  return {view.x - rect.x - origin.x, origin.y + rect.Max().y - view.Max().y};
}

void ScrollView::SetOffset(Vec2 offset) {
  const Vec2 move = (offset - Offset()) * kOffsetSign;
  if (move != Vec2(0)) content->SetAnchoredPosition(content->AnchoredPosition() + move);
}

Vec2 ScrollView::MaxOffset() const {
  return glm::max(content->Size() - Viewport().Size(), Vec2(0));
}

float ScrollView::NormalizedPosition(Axis axis) const {
  const float range = MaxOffset()[axis];
  // Content that fits has no range and counts as being at the left and the top. With 1000 of
  // content in a view of 400, a vertical offset of 150 is a share of 0.25, so position 0.75.
  const float share = range > 0 ? Offset()[axis] / range : 0;
  return axis == kHorizontal ? share : 1 - share;
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
  Vec2 offset = Offset();
  offset[axis] = (axis == kHorizontal ? position : 1 - position) * MaxOffset()[axis];
  SetOffset(offset);
  // Otherwise Coast would carry the content on from the place just set.
  velocity[axis] = m_wheelLeft[axis] = 0;
}

void ScrollView::StopMovement() { velocity = m_wheelLeft = Vec2(0); }

void ScrollView::OnLateFrame() {
  const float seconds = Time::RealDelta();
  if (!content || seconds <= 0) return;
  if (IsDragging()) {
    const Vec2 latest = std::exchange(m_dragged, Vec2(0)) / seconds;
    // Smooths out uneven frames: at 60 a second the old speed keeps about 0.66 of the weight. A
    // finger held still brings it towards zero, so letting go then does not fling the content.
    velocity = Lerp(latest, velocity, Decay(kVelocitySmoothing, seconds));
    return;
  }
  Vec2 offset = Offset();
  for (const Axis axis : {kHorizontal, kVertical}) {
    if (DragsAlong(axis)) {
      offset[axis] = Coast(axis, offset[axis], seconds);
    } else {
      velocity[axis] = 0;
    }
  }
  SetOffset(offset);
}

void ScrollView::OnDisable() {
  m_finger.reset();
  StopMovement();
}

bool ScrollView::CatchPress() {
  const bool flying = glm::length(velocity) > kCatchSpeed;
  // The speed has to be read before this clears it.
  StopMovement();
  return flying;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!content || IsDragging()) return;
  m_finger = event.finger;
  // A drag that ended before its late frame may have left a distance here.
  m_dragged = Vec2(0);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const Vec2 scale = GetTransform().Scale();
  if (m_finger != event.finger || scale.x == 0 || scale.y == 0) return;
  const Vec2 before = Offset();
  Vec2 offset = before;
  for (const Axis axis : {kHorizontal, kVertical}) {
    if (!DragsAlong(axis)) continue;
    // Pointer movement is divided by the scale to get the content's own units.
    const float wanted = offset[axis] + event.delta[axis] / scale[axis] * kOffsetSign[axis];
    const float stretch = Overshoot(axis, offset[axis]), pull = Overshoot(axis, wanted);
    offset[axis] = wanted;
    if (std::abs(pull) <= std::abs(stretch) && elastic) continue;
    // The further past the end, the less of the pull is followed.
    const float give = elastic ? 0.5f * Clamp01(1 - std::abs(stretch) / kMaxStretch) : 0;
    // Takes back the part that is not followed. At a stretch of 80, a further pull of 10 has a
    // give of 0.25 and ends at 82.5. Without elasticity the content stops exactly at its end.
    offset[axis] += Lerp(elastic ? stretch : 0, pull, give) - pull;
  }
  SetOffset(offset);
  // What the content really moved, not the finger, so that the speed on release matches what was
  // seen.
  m_dragged += (offset - before) * kOffsetSign;
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (m_finger == event.finger) m_finger.reset();
}

void ScrollView::OnScroll(float notches) {
  const Axis axis = vertical ? kVertical : kHorizontal;
  if (!content || !DragsAlong(axis) || IsDragging()) return;
  velocity = Vec2(0);
  m_wheelLeft[axis] -= notches * kWheelStep;
  // Cuts the request at the end of the range: at offset 550 of 600, a step of 110 becomes 50.
  m_wheelLeft[axis] -= Overshoot(axis, Offset()[axis] + m_wheelLeft[axis]);
}

// Negative before the start, positive past the end, zero between: with a maximum of 600, -20 gives
// -20 and 630 gives 30.
float ScrollView::Overshoot(Axis axis, float offset) const {
  return offset - std::clamp(offset, 0.0f, MaxOffset()[axis]);
}

float ScrollView::Coast(Axis axis, float offset, float seconds) {
  float& wheel = m_wheelLeft[axis];
  // Each frame moves by what the remainder loses, so the steps add up to the whole request.
  const float wheelAfter = std::abs(wheel) < kRestDistance ? 0 : wheel * Decay(kWheelEase, seconds);
  offset += wheel - wheelAfter;
  wheel = wheelAfter;

  float& speed = velocity[axis];
  const float friction = Overshoot(axis, offset) == 0 ? kFriction : kEdgeFriction;
  const float speedAfter = speed * Decay(friction, seconds);
  // The exact distance covered while the speed decays, so a glide does not depend on the frame
  // rate. A speed of 1000 goes at most 1000 / 2.2, about 455 units.
  offset += (speed - speedAfter) / friction * kOffsetSign[axis];
  speed = std::abs(speedAfter) < kRestSpeed ? 0 : speedAfter;

  const float overshoot = Overshoot(axis, offset);
  if (overshoot == 0) return offset;
  if (!elastic) speed = 0;
  const float kept = std::clamp(overshoot, -kMaxStretch, kMaxStretch) * Decay(kSpring, seconds);
  // Replaces the overshoot with what the spring leaves of it, or lands on the end.
  return offset - overshoot + (elastic && std::abs(kept) > kRestDistance ? kept : 0);
}

}  // namespace lumo::ui
