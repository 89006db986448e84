#include "app/device/device_profile.h"

#include "app/device/hardware_info.h"
#include "app/device/platform_utils.h"

namespace lumo {

std::string_view ToString(ProfileRange range) {
  constexpr std::string_view kNames[] = {"Unidentified", "VeryLow",  "Low",   "Mid",
                                         "High",         "VeryHigh", "Unknow"};
  return kNames[static_cast<int>(range)];
}

ProfileRange DeviceProfile::GetDeviceProfile() {
  if (!PlatformUtils::IsAndroid()) return ProfileRange::Unknow;
  return GetDeviceProfileForAndroid();
}

ProfileRange DeviceProfile::GetDeviceProfileForAndroid() {
  const Ref<HardwareInfo> hardware = HardwareInfo::Instance();
  if (!hardware) return ProfileRange::Unidentified;
  return GetDeviceProfileByScore(hardware->CalculateHardwareScore());
}

ProfileRange DeviceProfile::GetDeviceProfileByScore(float score) {
  if (score > 250) return ProfileRange::VeryHigh;
  if (score > 170) return ProfileRange::High;
  if (score > 150) return ProfileRange::Mid;
  if (score > 120) return ProfileRange::Low;
  return ProfileRange::VeryLow;
}

}  // namespace lumo
