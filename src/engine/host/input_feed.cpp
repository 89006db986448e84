/*
 * Collects events between frames and publishes them as one frame's input. Presses, moves and
 * releases only change the contacts; BeginFrame then drops finished contacts, advances the rest
 * and copies their touches out. Wheel, typing and edit keys wait in m_next until the same call.
 * The host must send its events before BeginFrame for them to count in that frame.
 */
#include "engine/host/input_feed.h"

#include <utility>

#include "engine/core/faults.h"
#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/core/time.h"

namespace lumo {
namespace {

constexpr std::string_view kLaneNames[] = {"left", "down", "up", "right"};

// Taps this close to one another count up.
constexpr double kMultiTapSeconds = 0.3;
constexpr float kMultiTapPixels = 32;

}  // namespace

InputFeed& InputFeed::Current() { return PerRun<InputFeed>(); }

void InputFeed::Press(Source source, Vec2 position) {
  // A contact already marked as ending is not down, so a second tap within one frame gets a
  // contact of its own.
  if (IsDown(source)) return;
  const bool fromKey = source.kind == Source::Kind::Key;
  m_contacts.push_back(
      {source, {.position = position, .rawPosition = position, .fromKey = fromKey}, position});
}

void InputFeed::Move(Source source, Vec2 position) {
  // The mouse hovers with no button held, so this is kept even when there is no contact to move.
  if (source.kind == Source::Kind::Mouse) m_hover = position;
  if (Contact* contact = FindHeld(source)) contact->latest = position;
}

void InputFeed::Release(Source source) {
  // Only a mark is made here; the contact has to stay until a frame has reported its end.
  if (Contact* contact = FindHeld(source)) contact->ending = TouchPhase::Ended;
}

void InputFeed::PressLaneKey(Source source, LaneKey key) {
  // A copy, so that the function survives if running it binds this lane anew.
  const LaneBinding lane = m_lanes[static_cast<int>(key)];
  if (m_textEntry || !lane.owner || !lane.locate) return;
  Faults::Guard("a lane key", [&] {
    const std::optional<Vec2> point = lane.locate();
    if (!point) return;
    Log::Detail("The {} lane key presses at ({:.0f}, {:.0f})", kLaneNames[static_cast<int>(key)],
                point->x, point->y);
    Press(source, *point);
  });
}

void InputFeed::CancelTouches() {
  for (Contact& contact : m_contacts) {
    // A finger already lifted keeps Ended and is not turned into a cancelled one.
    if (!contact.ending) contact.ending = TouchPhase::Canceled;
  }
}

void InputFeed::Type(std::string_view text) {
  if (m_textEntry) m_next.text += text;
}

void InputFeed::PressEditKey(EditKey key) {
  if (m_textEntry) m_next.edits.push_back(key);
}

void InputFeed::BeginFrame(double seconds) {
  // Emptying m_next makes wheel turns and key presses last exactly one frame.
  m_keys = std::exchange(m_next, {});
  // The test is on the reported phase, not on `ending`. A tap pressed and released between two
  // frames thus shows as Began now and as Ended in the next frame, and is erased in the one after.
  std::erase_if(m_contacts, [](const Contact& contact) { return contact.touch.IsOver(); });
  m_touches.clear();
  for (Contact& contact : m_contacts) {
    contact.reported ? Continue(contact, static_cast<float>(seconds)) : Begin(contact);
    m_touches.push_back(contact.touch);
  }
  if (const Touch* pointer = Pointer()) m_hover = pointer->position;
}

InputFeed::Contact* InputFeed::FindHeld(Source source) {
  const auto found = std::ranges::find_if(
      m_contacts, [&](const Contact& held) { return held.source == source && !held.ending; });
  return found == m_contacts.end() ? nullptr : &*found;
}

void InputFeed::Begin(Contact& contact) {
  Touch& touch = contact.touch;
  contact.reported = true;
  // Older contacts come first, so every index in use is already among this frame's touches.
  while (std::ranges::count(m_touches, touch.fingerId, &Touch::fingerId) > 0) ++touch.fingerId;

  // Each tap is measured from the one before. Taps on one spot at 1.0, 1.2 and 1.4 seconds count
  // 1, 2 and 3; the next at 1.8 comes 0.4 seconds later and counts 1 again.
  const bool repeats = Time::Real() - m_lastTap.time < kMultiTapSeconds &&
                       glm::distance(touch.position, m_lastTap.position) < kMultiTapPixels;
  touch.tapCount = repeats ? m_lastTap.count + 1 : 1;
  m_lastTap = {Time::Real(), touch.position, touch.tapCount};
}

void InputFeed::Continue(Contact& contact, float seconds) {
  Touch& touch = contact.touch;
  // This reads the last frame's phase, so it must come before the phase is set below. With frames
  // of 0.02 seconds, a finger that rests for two and moves in the third has 0.02, 0.04 and 0.06,
  // then 0.02 in the fourth.
  touch.deltaTime = seconds + (touch.phase == TouchPhase::Stationary ? touch.deltaTime : 0);
  touch.deltaPosition = contact.latest - touch.position;
  touch.position = touch.rawPosition = contact.latest;
  const bool moved = touch.deltaPosition != Vec2(0);
  // An ending outranks movement, but the position above is still brought up to date, so the last
  // frame has the point where the finger left.
  touch.phase = contact.ending.value_or(moved ? TouchPhase::Moved : TouchPhase::Stationary);
}

// The result points into m_touches, which the next BeginFrame rebuilds.
const Touch* InputFeed::Pointer() const {
  const auto found = std::ranges::find(m_touches, false, &Touch::fromKey);
  return found == m_touches.end() ? nullptr : &*found;
}

}  // namespace lumo
