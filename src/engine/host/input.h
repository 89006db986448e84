// This frame's touches and keys. Positions are screen pixels from the bottom left.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace lumo {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  /// The lowest index that was free when the finger came down.
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  Vec2 rawPosition{0};
  Vec2 deltaPosition{0};
  /// Seconds since the touch last changed.
  float deltaTime = 0;
  int tapCount = 1;
  /// A lane key standing in for a finger. The UI ignores it.
  bool fromKey = false;

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// The arrow keys, and D F J K in the same order.
enum class LaneKey { Left, Down, Up, Right };

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

class Input {
 public:
  /// Oldest first, each finger once. The mouse is a finger while its left button is held. A tap
  /// shorter than a frame begins in one frame and ends in the next.
  static const std::vector<Touch>& Touches();

  // The pointer is the oldest finger that is no key, or else the hovering mouse.

  static Vec2 PointerPosition();
  static bool PointerPressed();
  static bool PointerHeld();
  static bool PointerReleased();
  /// Notches turned this frame; positive is away from the user.
  static float Wheel();

  /// The back key went down this frame.
  static bool BackPressed();

  /// While it is on, typing is delivered and the lane keys are no fingers.
  static void SetTextEntry(bool on);
  static bool IsTextEntry();
  /// In UTF-8.
  static const std::string& TypedText();
  static const std::vector<EditKey>& EditKeys();

  /// While `owner` lives, a lane key puts a finger on the screen point that `locate` gives, if any.
  static void BindLaneKey(LaneKey key, Owner owner, std::function<std::optional<Vec2>()> locate);
};

}  // namespace lumo
