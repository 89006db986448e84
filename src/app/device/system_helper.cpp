#include "app/device/system_helper.h"

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/host/device.h"
#include "engine/io/preferences.h"

namespace lumo {
namespace {

std::optional<std::string> deviceId, networkId;

const ResetAtEndOfRun kReset([] {
  deviceId.reset();
  networkId.reset();
});

std::string computeDeviceUniqueID() {
  try {
    // The whole id is lower case, its prefix too, so that it reads the same on every device.
    std::string id = "ANR_" + Device::UniqueIdentifier();
    std::erase(id, '-');
    std::ranges::transform(id, id.begin(), [](unsigned char c) { return std::tolower(c); });
    return id;
  } catch (const std::exception& error) {
    Log::Error("SG Can't not get DeviceID {}", error.what());
    return "Default";
  }
}

}  // namespace

const std::string& SystemHelper::deviceUniqueID() {
  if (!deviceId) deviceId = computeDeviceUniqueID();
  return *deviceId;
}

void SystemHelper::SetNewDeviceId(const std::string& id) {
  deviceId = id;
  Preferences::SetString("DEVICE_ID_PREF", id);
}

const std::string& SystemHelper::deviceNetworkUniqueID() {
  if (!networkId) networkId = deviceUniqueID();
  return *networkId;
}

void SystemHelper::ChangeNetworkIdForTesting(const std::string& id) { networkId = id; }

}  // namespace lumo
