// Stable identifiers of this device, made once a run.
#pragma once

#include <string>

namespace lumo {

/// Main thread only.
class SystemHelper {
 public:
  /// "anr_" and the platform's identifier, without dashes, all in lower case.
  static const std::string& deviceUniqueID();
  /// Stored under "DEVICE_ID_PREF".
  static void SetNewDeviceId(const std::string& id);
  static const std::string& deviceNetworkUniqueID();
  static void ChangeNetworkIdForTesting(const std::string& id);
};

}  // namespace lumo
