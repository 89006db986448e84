// The framework's wrapper over the Android vibrator service.
#pragma once

#include <cstdint>
#include <vector>

namespace lumo::framework {

/// Reaches the vibrator through the registry of Android classes. Main thread only.
class Vibration {
 public:
  static void Vibrate(int64_t milliseconds);
  static void Vibrate(const std::vector<int64_t>& pattern, int repeat);
  /// The platform's default handheld vibration.
  static void Vibrate();
  static void Vibrate15() { Vibrate(int64_t{15}); }
  static void Vibrate30() { Vibrate(int64_t{30}); }
  static void Cancel();
  static bool HasVibrator();

  static bool IsEnable();
  static void SetEnable();
  static void SetDisable();
};

}  // namespace lumo::framework
