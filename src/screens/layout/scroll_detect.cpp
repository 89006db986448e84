/*
 * Moves the panel from two recorded directions. OnDrag stores the latest in ismovestate, the next
 * OnFrame spends it in FollowDown or FollowUp, and these keep it in crrState, which drives the
 * glide once scrolling is off. While a follow or glide step moves the panel, the list's own
 * vertical scrolling is off, so the two do not compete. A roll down asked for through
 * WhenLastItemOverBottomPos waits in AutoRollDown until a release, an idle frame or the end of an
 * upward glide takes it up.
 */
#include "screens/layout/scroll_detect.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/ui/scroll_view.h"

namespace lumo {
namespace {

constexpr float kSlowing = 40;
constexpr float kRollSpeed = 1000;
constexpr float kBounce = 500;

}  // namespace

void ScrollDetect::OnBeginDrag(const ui::PointerEvent& event) { onStartPoint = event.position; }

void ScrollDetect::OnDrag(const ui::PointerEvent& event) {
  onDraggingPoint = event.position;
  ismovestate = event.position.y > onStartPoint.y   ? MoveState::Up
                : event.position.y < onStartPoint.y ? MoveState::Down
                                                    : MoveState::None;
  // The start point follows the pointer, so the direction is that since the previous event: y
  // going from 100 to 120 to 110 gives Up, then Down.
  onStartPoint = event.position;
  scrolling = true;
}

void ScrollDetect::OnEndDrag(const ui::PointerEvent& event) {
  // A release with no movement since the last drag event leaves the panel where it is.
  const Vec2 moved = event.position - onDraggingPoint;
  // A squared length, so the limit is a movement of 0.00001.
  if (glm::dot(moved, moved) >= 1e-10f) scrolling = false;
  CheckRollDown(Time::Delta());
  if (AutoReturn) scrolling = false;
}

// Once a roll has begun, further requests are ignored until an upward drag clears ActiveRollDown
// in FollowUp.
void ScrollDetect::WhenLastItemOverBottomPos(float distance) {
  if (ActiveRollDown) return;
  AutoRollDown = true;
  DistanceRolltoDown = distance;
}

float ScrollDetect::PanelY() const { return RectPanel->AnchoredPosition().y; }

void ScrollDetect::SetPanelY(float y) {
  RectPanel->SetAnchoredPosition({RectPanel->AnchoredPosition().x, y});
}

void ScrollDetect::MovePanel(float by) { SetPanelY(PanelY() + by); }

bool ScrollDetect::ListAtTop() const { return contentSR->NormalizedPosition(ui::kVertical) >= 1; }

void ScrollDetect::HoldListAtTop() {
  contentSR->SetNormalizedPosition(ui::kVertical, 1);
  contentSR->vertical = false;
}

void ScrollDetect::Stop() {
  crrState = MoveState::None;
  speed = DEFAULT_SPEED;
  scrolling = false;
}

void ScrollDetect::OnFrame() {
  const float seconds = Time::Delta();
  if (ismovestate == MoveState::Down) return FollowDown(seconds);
  if (ismovestate == MoveState::Up) return FollowUp(seconds);
  if (scrolling) return;
  // Runs on every frame without a drag while AutoReturn is set, which keeps the list at its top as
  // well; InitAutoReturn(false) ends it.
  if (AutoReturn) {
    speed = DEFAULT_SPEED;
    HoldListAtTop();
    MovePanel(-speed * seconds);
    if (PanelY() <= lineDown) {
      SetPanelY(lineDown);
      crrState = MoveState::None;
      contentSR->vertical = true;
    }
    return;
  }
  switch (crrState) {
    case MoveState::Down:
      return GlideDown(seconds);
    case MoveState::Up:
      return GlideUp(seconds);
    case MoveState::None:
      return CheckRollDown(seconds);
  }
}

void ScrollDetect::FollowDown(float seconds) {
  crrState = MoveState::Down;
  scrolling = true;
  if (PanelY() <= lineDown) {
    SetPanelY(lineDown);
    if (!contentSR->vertical) {
      contentSR->vertical = true;
      contentSR->SetNormalizedPosition(ui::kVertical, 1);
    }
  } else if (ListAtTop()) {
    // The panel comes down only when the list is back at its top; until then the drag scrolls the
    // list.
    speed = DEFAULT_SPEED;
    HoldListAtTop();
    MovePanel(-speed * seconds);
  } else {
    contentSR->vertical = true;
  }
  // Spent after one frame, so a finger held still stops the panel.
  ismovestate = MoveState::None;
}

void ScrollDetect::FollowUp(float seconds) {
  ActiveRollDown = false;
  crrState = MoveState::Up;
  scrolling = true;
  if (PanelY() >= lineUp) {
    SetPanelY(lineUp);
    if (!contentSR->vertical) {
      contentSR->SetNormalizedPosition(ui::kVertical, 1);
      contentSR->vertical = true;
    }
  } else {
    speed = DEFAULT_SPEED;
    HoldListAtTop();
    MovePanel(speed * seconds);
  }
  ismovestate = MoveState::None;
}

void ScrollDetect::GlideDown(float seconds) {
  if (speed <= 0) return Stop();
  if (PanelY() <= lineDown) {
    SetPanelY(lineDown);
    speed = DEFAULT_SPEED;
    crrState = MoveState::None;
    contentSR->vertical = true;
  } else if (ListAtTop()) {
    HoldListAtTop();
    MovePanel(-speed * seconds);
    // The slowing is per frame, not per second: from 3000 the glide lasts at most 75 frames, about
    // 1900 units at 60 frames per second.
    speed = std::max(speed - kSlowing, 0.0f);
  } else {
    contentSR->vertical = true;
  }
}

void ScrollDetect::GlideUp(float seconds) {
  if (speed <= 0) return Stop();
  if (PanelY() >= lineUp) {
    SetPanelY(lineUp);
    speed = DEFAULT_SPEED;
    crrState = MoveState::None;
    if (!contentSR->vertical) {
      contentSR->vertical = true;
      // Passes the movement on to the list, which was held until the panel reached its stop.
      contentSR->velocity = {0, kBounce};
    }
    return;
  }
  contentSR->vertical = false;
  MovePanel(speed * seconds);
  speed -= kSlowing;
  if (speed > 0) return;
  speed = 0;
  if (!AutoRollDown) return;
  // The glide ended short of the upper stop with a roll waiting: the items are placed at once, and
  // no gradual roll follows.
  ActiveRollDown = true;
  RectContentItems->SetAnchoredPosition(
      {RectPanel->AnchoredPosition().x, PanelY() + DistanceRolltoDown});
  DistanceRolltoDown = 0;
  AutoRollDown = false;
}

void ScrollDetect::CheckRollDown(float seconds) {
  if (!AutoRollDown || AutoReturn) return;
  scrolling = false;
  crrState = MoveState::None;
  ActiveRollDown = true;
  contentSR->velocity = Vec2(0);
  const float step = kRollSpeed * seconds;
  // Above 1 the list is pulled past its top, so the panel moves down instead of the items, no
  // further than its lower stop.
  if (contentSR->NormalizedPosition(ui::kVertical) > 1) {
    SetPanelY(std::max(PanelY() - step, lineDown));
  } else {
    RectContentItems->SetAnchoredPosition(RectContentItems->AnchoredPosition() - Vec2(0, step));
  }
  // The distance counts up to zero: at 0.02 seconds a frame the step is 20, and -50 goes to -30,
  // -10 and 10, ending in the third frame.
  DistanceRolltoDown += step;
  if (DistanceRolltoDown < 0) return;
  AutoRollDown = false;
  contentSR->velocity = Vec2(0);
  RectContentItems->SetAnchoredPosition(RectContentItems->AnchoredPosition() +
                                        Vec2(0, DistanceRolltoDown - step));
  DistanceRolltoDown = -1;
}

}  // namespace lumo
