// Gathers a host's raw events, and turns them into each frame's Input.
#pragma once

#include <array>

#include "engine/host/input.h"

namespace lumo {

/// Events show in the frame that begins next. Positions are screen pixels from the bottom left.
class InputFeed {
 public:
  /// What holds a finger down: the host's own number for it, among those of its kind.
  struct Source {
    enum class Kind { Finger, Mouse, Key };

    Kind kind = Kind::Finger;
    int64_t id = 0;

    bool operator==(const Source&) const = default;
  };

  static InputFeed& Current();

  /// A source that is already down is left as it is.
  void Press(Source source, Vec2 position);
  void Move(Source source, Vec2 position);
  void Release(Source source);
  /// `source` tells two keys of one lane apart.
  void PressLaneKey(Source source, LaneKey key);
  void CancelTouches();
  bool IsDown(Source source) { return FindHeld(source) != nullptr; }

  void TurnWheel(float notches) { m_next.wheel += notches; }
  void PressBack() { m_next.back = true; }
  void Type(std::string_view text);
  void PressEditKey(EditKey key);

  void BeginFrame(double seconds);

 private:
  friend class Input;

  /// One stay of one finger on the screen.
  struct Contact {
    Source source;
    Touch touch;
    Vec2 latest{0};
    bool reported = false;
    std::optional<TouchPhase> ending;
  };
  struct Keys {
    float wheel = 0;
    bool back = false;
    std::string text;
    std::vector<EditKey> edits;
  };
  struct LaneBinding {
    Owner owner;
    std::function<std::optional<Vec2>()> locate;
  };
  struct Tap {
    double time = 0;
    Vec2 position{0};
    int count = 0;
  };

  Contact* FindHeld(Source source);
  void Begin(Contact& contact);
  void Continue(Contact& contact, float seconds);
  const Touch* Pointer() const;

  std::vector<Contact> m_contacts;
  std::vector<Touch> m_touches;
  Keys m_keys, m_next;
  std::array<LaneBinding, 4> m_lanes;
  Tap m_lastTap;
  Vec2 m_hover{0};
  bool m_textEntry = false;
};

}  // namespace lumo
