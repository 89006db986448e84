// The frame clocks, in seconds. They advance once a frame, and only the host advances them.
#pragma once

#include <cstdint>

namespace lumo {

class Time {
 public:
  /// This frame's length in game time: scaled, and 0 while the application is paused.
  static float Delta();
  /// The same without the time scale.
  static float UnscaledDelta();
  /// This frame's length, paused or not.
  static float RealDelta();

  /// Game time since launch.
  static double Now();
  /// Real time since launch, pauses included.
  static double Real();
  /// The number of the current game frame, from 1. Paused frames are not counted.
  static int64_t FrameCount();
  /// The same with paused frames counted.
  static int64_t RealFrameCount();

  static float Scale();
  static void SetScale(float scale);

  static void Advance(double seconds, bool paused);
};

/// The monotonic clock itself, for budgets and measurements within a frame. Any thread.
double MonotonicSeconds();

}  // namespace lumo
