// The device's tier, from its hardware score against a reference handset.
#pragma once

#include <string_view>

namespace lumo {

enum class ProfileRange {
  Unidentified = 0,
  VeryLow = 1,
  Low = 2,
  Mid = 3,
  High = 4,
  VeryHigh = 5,
  Unknow = 6
};

std::string_view ToString(ProfileRange range);

struct DeviceProfile {
  /// Only Android is scored; every other platform is Unknow.
  static ProfileRange GetDeviceProfile();
  /// Scores afresh; Unidentified without a HardwareInfo in the scene.
  static ProfileRange GetDeviceProfileForAndroid();
  static ProfileRange GetDeviceProfileForiOS() { return ProfileRange::Unknow; }
  /// Each bound is exclusive: 250 itself is High.
  static ProfileRange GetDeviceProfileByScore(float score);
};

}  // namespace lumo
