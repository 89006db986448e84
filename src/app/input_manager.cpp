/*
 * Compares each current touch with the record kept for the same finger and emits events from the
 * difference. OnFrame fetches the old record, lets RaiseEvents and RaiseEnd emit from it, and then
 * stores the new one, so the drag flag returned in one frame decides the events of the next. The
 * ray helpers use none of this state.
 */
#include "app/input_manager.h"

#include <limits>

#include "engine/object/collider.h"
#include "engine/render/camera.h"

namespace lumo {

namespace {

// Shared by both ray tests, so that they agree on what counts as a hit.
constexpr float kRayLength = 1000;

}  // namespace

void InputManager::Init() {
  _touchCount = 0;
  _touches.assign(Input::Touches().size(), {});
}

TouchInfo InputManager::GetTouchByFinger(int fingerId) const {
  const auto found = std::ranges::find(_touches, fingerId, &TouchInfo::fingerId);
  return found == _touches.end() ? INVALID_TOUCH : *found;
}

Vec2 InputManager::GetCursorPos(int fingerId, Vec2 defaultPosition) const {
  const TouchInfo touch = GetTouchByFinger(fingerId);
  // Compares ids, so a finger without a record yields the caller's default rather than the zero
  // position of INVALID_TOUCH.
  return touch.fingerId == INVALID_TOUCH.fingerId ? defaultPosition : touch.position;
}

Vec3 InputManager::GetRayCastPosition(Vec2 screenPosition, const Camera& camera,
                                      const Collider& collider) {
  const Ray ray = camera.ScreenPointToRay(screenPosition);
  const std::optional<float> distance = collider.Raycast(ray, kRayLength);
  return distance ? ray.origin + ray.direction * *distance
                  : Vec3(std::numeric_limits<float>::lowest());
}

bool InputManager::RayCastOnCollider(Vec2 screenPosition, const Camera& camera,
                                     const Collider& collider) {
  return collider.Raycast(camera.ScreenPointToRay(screenPosition), kRayLength).has_value();
}

void InputManager::OnFrame() {
  const std::vector<Touch>& current = Input::Touches();
  _touchCount = static_cast<int>(current.size());
  if (current.size() > _touches.size()) _touches.assign(current.size(), {});

  for (size_t i = 0; i < current.size(); ++i) {
    const Touch touch = current[i];
    // While events go out, the slot holds the finger's previous record, so a handler that looks
    // the finger up sees last frame's state.
    const TouchInfo last = _touches[i] = GetTouchByFinger(touch.fingerId);
    const bool dragging = RaiseEvents(touch, last);
    const bool hiding = last.isHiding && touch.phase != TouchPhase::Began && !touch.IsOver();
    _touches[i] = {touch.deltaPosition, touch.deltaTime, touch.fingerId,
                   touch.phase,         touch.position,  touch.rawPosition,
                   touch.tapCount,      dragging,        hiding};
  }
}

bool InputManager::RaiseEvents(const Touch& touch, const TouchInfo& last) {
  switch (touch.phase) {
    case TouchPhase::Began:
      OnFingerDown.Emit(touch.fingerId, touch.position);
      return false;
    case TouchPhase::Moved:
      if (last.isDragging) {
        OnFingerDragMove.Emit(touch.fingerId, touch.position, touch.deltaPosition);
      } else if (!last.isHiding) {
        // A finger down at (10, 10) that moves to (14, 10) gives a drag begin with both points and
        // no drag move; the next Moved frame gives the first drag move.
        OnFingerDragBegin.Emit(touch.fingerId, touch.position, last.position);
      }
      return true;
    case TouchPhase::Stationary:
      if (last.isDragging && !last.isHiding) OnFingerDragStand.Emit(touch.fingerId);
      return last.isDragging;
    default:
      if (!last.isHiding) RaiseEnd(touch, last);
      return false;
  }
}

void InputManager::RaiseEnd(const Touch& touch, const TouchInfo& last) {
  // Down and up at the same point is distance 0, a tap. Lifting one pixel away without a Moved
  // frame is distance 1, above the threshold, so the drag begin is emitted late and its end
  // follows at once.
  if (!last.isDragging && glm::distance(last.position, touch.position) < DRAG_THRESHOLD) {
    OnFingerTap.Emit(touch.fingerId, touch.position);
  } else {
    if (!last.isDragging) OnFingerDragBegin.Emit(touch.fingerId, touch.position, last.position);
    OnFingerDragEnd.Emit(touch.fingerId, touch.position);
  }
  OnFingerUp.Emit(touch.fingerId, touch.position);
}

}  // namespace lumo
