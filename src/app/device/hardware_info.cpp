#include "app/device/hardware_info.h"

#include <cmath>

#include <fmt/format.h>

#include "app/device/device_profile.h"
#include "engine/io/preferences.h"
#include "engine/ui/overlay.h"

namespace lumo {
namespace {

float Ratio(float user, float reference) {
  if (!(reference > 0)) return 1;
  return user / reference;
}

}  // namespace

void HardwareInfo::SimpleHardwareInfo::SetFromCurrentConfig() {
  const DeviceInfo& device = Device::Info();
  deviceType = device.type;
  gpuDeviceType = device.graphicsApi;
  gpuMemory = device.graphicsMemory;
  gpuMultiThread = device.graphicsMultiThreaded;
  gpuShaderLevel = device.shaderLevel;
  maxTextureSize = device.maxTextureSize;
  processorCount = device.processorCount;
  processorFrequency = device.processorFrequency;
  supportsComputeShaders = device.supportsComputeShaders;
  supportsShadows = device.supportsShadows;
  systemMemory = device.systemMemory;
}

void HardwareInfo::OnStart() {
  fpsPenalty = Preferences::GetFloat("fpsPenalty", 0);
  if (!comparisonWeights || !comparisonWeights->initialized)
    comparisonWeights = HardwareComparisonWeights{};
  if (!referenceConfiguration || !referenceConfiguration->initialized)
    referenceConfiguration = SimpleHardwareInfo{};
  userConfiguration = {};
  userConfiguration.SetFromCurrentConfig();
  if (useComplexHardwareData) {
    complexUserConfiguration = Device::Info();
  } else {
    complexUserConfiguration.reset();
  }
  CalculateHardwareScore();
}

void HardwareInfo::SetFpsPenalty(float value) {
  fpsPenalty = std::clamp(value, 0.0f, 1.0f);
  Preferences::SetFloat("fpsPenalty", fpsPenalty);
  Preferences::Flush();
}

float HardwareInfo::CalculateHardwareScore() {
  if (!comparisonWeights) comparisonWeights = HardwareComparisonWeights{};
  if (!referenceConfiguration) referenceConfiguration = SimpleHardwareInfo{};
  const SimpleHardwareInfo& u = userConfiguration;
  const SimpleHardwareInfo& r = *referenceConfiguration;
  const HardwareComparisonWeights& w = *comparisonWeights;
  compatibilityWarnings.clear();

  float device = 100;
  if (u.deviceType != r.deviceType) {
    if (u.deviceType == DeviceType::Handheld) device = w.handheldWeight * 100;
    if (u.deviceType == DeviceType::Console) device = w.consoleWeight * 100;
    if (u.deviceType == DeviceType::Desktop) device = w.desktopWeight * 100;
  }
  if (u.gpuDeviceType != r.gpuDeviceType) {
    compatibilityWarnings +=
        "WARNING: The reference configration and user configuration are using different "
        "graphics APIs. This may cause incompatibility or rendering issues.\n";
  }
  if (r.gpuShaderLevel - u.gpuShaderLevel >= 6) {
    compatibilityWarnings +=
        "WARNING: The reference configuration and user configuration support different Shader "
        "Models. This may cause incompatibility or rendering issues.\n";
  }
  float gpu = Ratio(u.gpuMemory, r.gpuMemory) * Ratio(u.gpuShaderLevel, r.gpuShaderLevel) *
              Ratio(u.maxTextureSize, r.maxTextureSize);
  if (r.gpuMultiThread && !u.gpuMultiThread) {
    compatibilityWarnings +=
        "WARNING: The reference configuration supports GPU multithreading, but the user "
        "configuration does not!\n";
    gpu = gpu - gpu * w.gpuMultithreadPenalty;
  }
  gpu = gpu * Ratio(u.SLIScalar, r.SLIScalar);
  userGPUScore = gpu * 100;

  const float cores =
      u.processorCount > w.ignoreCoresAbove ? 1 : Ratio(u.processorCount, r.processorCount);
  const float cpu = cores * Ratio(u.processorFrequency, r.processorFrequency);
  userCPUScore = cpu * 100;
  const float memory = Ratio(u.systemMemory, r.systemMemory);

  float total = (gpu + cpu + memory) / 3;
  if (r.supportsShadows && !u.supportsShadows) {
    compatibilityWarnings +=
        "WARNING: The reference configuration supports shadows, but the user configuration does "
        "not!\n";
    total = total * (1 - w.shadowPenalty);
  }
  if (r.supportsComputeShaders && !u.supportsComputeShaders) {
    total = total * (1 - w.computePenalty);
    compatibilityWarnings +=
        "WARNING: The reference configuration supports Compute Shaders, but the user "
        "configuration does not!\n";
  }
  userHardwareScore = device * total * (1 - fpsPenalty);
  return userHardwareScore;
}

void HardwareInfo::SetReference() {
  referenceConfiguration = SimpleHardwareInfo{};
  referenceConfiguration->SetFromCurrentConfig();
}

void HardwareInfo::ClearReference() {
  referenceConfiguration = SimpleHardwareInfo{};
  referenceConfiguration->Clear();
}

void HardwareInfo::OnOverlay() {
  if (!enableDebug) return;
  ui::Overlay::Label(
      {10, 10, 400, 120},
      fmt::format("\n\n\n\nHSCORE: {0} - {1}", std::nearbyint(userHardwareScore),
                  ToString(DeviceProfile::GetDeviceProfileByScore(userHardwareScore))));
}

}  // namespace lumo
