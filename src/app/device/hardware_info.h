// Scores this device's hardware against a reference configuration that scores 100.
#pragma once

#include <optional>
#include <string>

#include "app/singleton_mono.h"
#include "engine/host/device.h"

namespace lumo {

class HardwareInfo : public SingletonMono<HardwareInfo> {
 public:
  /// Everything the platform tells of the device. Collected only when asked for, and sent nowhere.
  using ComplexHardwareInfo = DeviceInfo;
  struct SimpleHardwareInfo {
    bool initialized = true;
    DeviceType deviceType = DeviceType::Unknown;
    GraphicsApi gpuDeviceType = GraphicsApi::Null;
    int gpuMemory = -1, gpuShaderLevel = -1, maxTextureSize = -1, systemMemory = -1;
    int processorCount = -1, processorFrequency = -1;
    bool gpuMultiThread = false, supportsComputeShaders = false, supportsShadows = false;
    int SLIScalar = 1;

    void Clear() {
      *this = {};
      initialized = false;
    }
    void SetFromCurrentConfig();
  };
  struct HardwareComparisonWeights {
    bool initialized = true;
    float desktopWeight = 1.0f, consoleWeight = 1.0f, handheldWeight = 0.7f;
    int ignoreCoresAbove = 2;
    float gpuMultithreadPenalty = 0.5f, computePenalty = 0.5f, shadowPenalty = 0.9f;
  };

  bool enableDebug = false;
  float userHardwareScore = 0, userGPUScore = 0, userCPUScore = 0;
  std::string compatibilityWarnings;
  std::optional<HardwareComparisonWeights> comparisonWeights;
  bool useComplexHardwareData = false;
  std::optional<SimpleHardwareInfo> referenceConfiguration;
  SimpleHardwareInfo userConfiguration;
  std::optional<ComplexHardwareInfo> complexUserConfiguration;

  float FpsPenalty() const { return fpsPenalty; }
  /// Clamped to 0..1, stored, and flushed.
  void SetFpsPenalty(float value);
  void SetDebuggable(bool value) { enableDebug = value; }

  /// A ratio whose reference is zero or unset counts as equal, so the score is always finite.
  float CalculateHardwareScore();
  void SetReference();
  void ClearReference();

  static bool CompatibilityCheck() { return Instance()->compatibilityWarnings.empty(); }
  static std::string GetWarnings() { return Instance()->compatibilityWarnings; }
  static SimpleHardwareInfo GetUserHardwareInfo() { return Instance()->userConfiguration; }
  static std::optional<SimpleHardwareInfo> GetReferenceHardwareInfo() {
    return Instance()->referenceConfiguration;
  }
  static std::optional<ComplexHardwareInfo> GetComplexUserHardwareInfo() {
    return Instance()->complexUserConfiguration;
  }

  void OnStart() override;
  void OnOverlay() override;

 private:
  float fpsPenalty = 0;
};

}  // namespace lumo
