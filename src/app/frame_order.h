// The components whose OnFrame must run before the rest, in their order.
#pragma once

namespace lumo::frame_order {

inline constexpr int kSongClock = -40;
inline constexpr int kFallingNotes = -30;
inline constexpr int kSpawner = -20;
inline constexpr int kTouchInput = -10;

}  // namespace lumo::frame_order
