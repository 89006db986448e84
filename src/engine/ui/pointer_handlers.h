// What a component implements to hear fingers and the mouse wheel. An event goes to the nearest
// object, from the one touched upwards, that has a handler for it, and to every handler there.
// A handler makes its object's rectangle take touches.
#pragma once

#include "engine/ui/rect_transform.h"

namespace lumo::ui {

/// Positions are in screen pixels.
struct PointerEvent {
  int finger = 0;
  Vec2 position{0};
  Vec2 delta{0};
  Vec2 pressPosition{0};
};

class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  /// The finger has lifted, or has begun to drag something else.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After the up, if the finger lifted over this object.
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~PressHandler() = default;
};

class DragHandler {
 public:
  /// A drag that sets out along an axis passes over the handlers that refuse it, if one further up
  /// takes it.
  virtual bool DragsAlong(Axis) const { return true; }
  /// A finger has landed on or under this object. True keeps the press from whatever it landed on.
  virtual bool CatchPress() { return false; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

class ScrollHandler {
 public:
  /// In notches of the wheel; positive is away from the user.
  virtual void OnScroll(float notches) = 0;

 protected:
  ~ScrollHandler() = default;
};

}  // namespace lumo::ui
