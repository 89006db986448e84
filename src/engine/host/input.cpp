/*
 * Answers the game's questions from the current InputFeed. Touches, wheel and keys stay as the
 * last BeginFrame left them, while the text entry switch and the lane bindings act at once on
 * events still to come.
 */
#include "engine/host/input.h"

#include "engine/host/input_feed.h"

namespace lumo {

const std::vector<Touch>& Input::Touches() { return InputFeed::Current().m_touches; }

Vec2 Input::PointerPosition() { return InputFeed::Current().m_hover; }

bool Input::PointerPressed() {
  const Touch* pointer = InputFeed::Current().Pointer();
  return pointer && pointer->phase == TouchPhase::Began;
}

bool Input::PointerHeld() {
  const Touch* pointer = InputFeed::Current().Pointer();
  // True from the frame the touch begins, along with PointerPressed, and false in the frame it
  // ends, when PointerReleased is true.
  return pointer && !pointer->IsOver();
}

bool Input::PointerReleased() {
  const Touch* pointer = InputFeed::Current().Pointer();
  return pointer && pointer->IsOver();
}

float Input::Wheel() { return InputFeed::Current().m_keys.wheel; }

bool Input::BackPressed() { return InputFeed::Current().m_keys.back; }

void Input::SetTextEntry(bool on) { InputFeed::Current().m_textEntry = on; }

bool Input::IsTextEntry() { return InputFeed::Current().m_textEntry; }

const std::string& Input::TypedText() { return InputFeed::Current().m_keys.text; }

const std::vector<EditKey>& Input::EditKeys() { return InputFeed::Current().m_keys.edits; }

void Input::BindLaneKey(LaneKey key, Owner owner, std::function<std::optional<Vec2>()> locate) {
  // Each lane has one binding, so a new one replaces the last, whoever owned it.
  InputFeed::Current().m_lanes[static_cast<int>(key)] = {owner, std::move(locate)};
}

}  // namespace lumo
