/*
 * Turns touches into presses, drags, clicks and scrolls for components. ProcessTouches first
 * releases the fingers that are gone, then handles the rest by phase: Press records what was
 * touched and pressed, Move begins a drag past a threshold, and Release ends both and may click.
 * Handlers are sought from the touched object upwards, and Send calls them.
 */
#include "engine/ui/event_system.h"

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/object/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_frame.h"

namespace lumo::ui {
namespace {

/// In canvas units.
constexpr float kDragThreshold = 10;

template <class Handler>
Handler* AsLive(Component* component) {
  return component && component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
}

template <class Handler, class Accepts>
SceneObject* Nearest(SceneObject* object, Accepts accepts) {
  for (; object; object = object->Parent()) {
    for (Component* component : object->Components()) {
      auto* handler = AsLive<Handler>(component);
      if (handler && accepts(*handler)) return object;
    }
  }
  return nullptr;
}

template <class Handler>
SceneObject* Nearest(SceneObject* object) {
  return Nearest<Handler>(object, [](Handler&) { return true; });
}

/// A handler may switch off or destroy its own object.
template <class Handler, class Parameter, class Argument>
void Send(Ref<SceneObject> target, void (Handler::*method)(Parameter), const Argument& argument) {
  if (!target) return;
  const std::vector<Component*>& components = target->Components();
  // Loops over a copy, since a handler may change the object's components. Each one is checked
  // again just before its call, so one that an earlier handler switched off is skipped.
  for (const auto& component : std::vector<Ref<Component>>(components.begin(), components.end())) {
    if (auto* handler = AsLive<Handler>(component.Get())) {
      Faults::Guard("a pointer handler", [&] { (handler->*method)(argument); });
    }
  }
}

bool IsHeldByPause(const Ref<SceneObject>& object) {
  return object && !Scene::Current().Runs(*object);
}

}  // namespace

EventSystem& EventSystem::Current() { return PerRun<EventSystem>(); }

void EventSystem::ProcessTouches(const std::vector<Touch>& touches) {
  // Collected first, because Release erases from m_fingers and would invalidate the loop over it.
  std::vector<int> lost;
  for (const auto& [id, finger] : m_fingers) {
    const auto touch = std::ranges::find(touches, id, &Touch::fingerId);
    // A new Began for an id still held means its release was not seen, so the old press is
    // cancelled before the new one starts.
    const bool goesOn = touch != touches.end() && touch->phase != TouchPhase::Began;
    if (!goesOn || IsHeldByPause(finger.touched)) lost.push_back(id);
  }
  for (const int id : lost) Release(id, false);

  for (const Touch& touch : touches) {
    if (touch.fromKey) continue;
    if (touch.phase == TouchPhase::Began) {
      Finger& finger = m_fingers[touch.fingerId];
      finger.event = {touch.fingerId, touch.position, Vec2(0), touch.position};
      Press(finger);
    } else if (const auto known = m_fingers.find(touch.fingerId); known != m_fingers.end()) {
      // Moving comes before releasing, so a last jump past the threshold still becomes a drag and
      // prevents the click.
      Move(known->second, touch.position);
      if (touch.IsOver()) Release(touch.fingerId, touch.phase == TouchPhase::Ended);
    }
  }
}

void EventSystem::Scroll(Vec2 position, float notches) {
  Send(Nearest<ScrollHandler>(Raycast(position)), &ScrollHandler::OnScroll, notches);
}

void EventSystem::Press(Finger& finger) {
  SceneObject* touched = Raycast(finger.event.position);
  finger.touched = touched;
  InputField* field = InputField::Focused();
  if (field && !(touched && touched->IsUnder(field->Object()))) field->Blur();

  // A drag handler that catches the press leaves `pressed` empty: this finger sends no down and no
  // click, but can still drag.
  if (Nearest<DragHandler>(touched, [](DragHandler& handler) { return handler.CatchPress(); })) {
    return;
  }
  finger.pressed = Nearest<PressHandler>(touched);
  Send(finger.pressed, &PressHandler::OnPointerDown, finger.event);
}

void EventSystem::Move(Finger& finger, Vec2 position) {
  PointerEvent& event = finger.event;
  if (position == event.position) return;
  event.delta = position - event.position;
  event.position = position;

  const Vec2 travel = glm::abs(position - event.pressPosition);
  // The threshold is scaled to screen pixels: at a scale factor of 2 the finger must travel 20.
  // The flag stays set until release, so BeginDrag runs once for each press.
  if (!finger.pastThreshold && glm::length(travel) >= kDragThreshold * Canvas::ScaleFactor()) {
    finger.pastThreshold = true;
    BeginDrag(finger, travel.x > travel.y ? kHorizontal : kVertical);
  }
  Send(finger.dragged, &DragHandler::OnDrag, event);
}

void EventSystem::BeginDrag(Finger& finger, Axis axis) {
  SceneObject* touched = finger.touched.Get();
  finger.dragged = Nearest<DragHandler>(
      touched, [axis](const DragHandler& handler) { return handler.DragsAlong(axis); });
  // Without a handler for this axis, the nearest one of any axis takes the drag.
  if (!finger.dragged) finger.dragged = Nearest<DragHandler>(touched);
  // A drag taken by another object ends the press with an up and no click. An object that handles
  // both keeps its press.
  if (finger.dragged && finger.dragged != finger.pressed) {
    Send(std::exchange(finger.pressed, nullptr), &PressHandler::OnPointerUp, finger.event);
  }
  Send(finger.dragged, &DragHandler::OnBeginDrag, finger.event);
}

void EventSystem::Release(int id, bool mayClick) {
  // The id must be in m_fingers, as mapped() on an empty node is undefined.
  const Finger finger = m_fingers.extract(id).mapped();
  // A click needs the finger to lift over the object it pressed, with no drag begun. This is
  // settled before OnPointerUp, which could change what lies under the finger.
  const bool clicks = mayClick && finger.pressed && !finger.dragged &&
                      Nearest<PressHandler>(Raycast(finger.event.position)) == finger.pressed.Get();
  Send(finger.pressed, &PressHandler::OnPointerUp, finger.event);
  if (clicks) {
    Log::Detail("Clicked {}", finger.pressed->Name());
    Send(finger.pressed, &PressHandler::OnPointerClick, finger.event);
  }
  Send(finger.dragged, &DragHandler::OnEndDrag, finger.event);
}

}  // namespace lumo::ui
