// What the platform reports about the device, and its vibrator.
#pragma once

#include <cstdint>
#include <string>

namespace lumo {

enum class DeviceType { Unknown, Handheld, Console, Desktop };
enum class GraphicsApi { Null = 4, OpenGLES3 = 11 };

/// The defaults describe the handset that this layer stands in for. Memory is in megabytes.
struct DeviceInfo {
  std::string model = "Lumo Handset";
  std::string name = "Lumo";
  DeviceType type = DeviceType::Handheld;
  std::string operatingSystem = "Android OS 13 / API-33";
  std::string language = "English";
  /// In place of the identifier made for the data folder, when not empty.
  std::string uniqueIdentifier;

  std::string processorType = "ARM64";
  int processorCount = 8;
  /// In MHz.
  int processorFrequency = 2000;
  int systemMemory = 4096;

  GraphicsApi graphicsApi = GraphicsApi::OpenGLES3;
  int graphicsDeviceId = 0;
  std::string graphicsDeviceName = "Lumo Renderer";
  std::string graphicsVendor = "Lumo";
  int graphicsVendorId = 0;
  std::string graphicsVersion = "OpenGL ES 3.0";
  int graphicsMemory = 1024;
  bool graphicsMultiThreaded = false;
  int shaderLevel = 35;
  int maxTextureSize = 4096;
  int renderTargetCount = 1;

  bool supportsNonPowerOfTwo = true;
  bool supports2DArrayTextures = false;
  bool supports3DTextures = false;
  bool supportsAudio = true;
  bool supportsComputeShaders = false;
  bool supportsGyroscope = false;
  bool supportsInstancing = false;
  bool supportsLocationService = false;
  bool supportsMotionVectors = false;
  bool supportsRawShadowDepthSampling = false;
  bool supportsShadows = false;
  bool supportsSparseTextures = false;
  bool supportsVibration = true;
};

class Device {
 public:
  /// Tests may change it, until the run ends.
  static DeviceInfo& Info();
  /// Made at random for each data folder and kept there, so it says nothing about the machine.
  /// Headless runs all share one.
  static std::string UniqueIdentifier();

  /// A desktop has nothing to shake, so vibrations are only counted.
  static void Vibrate(int64_t milliseconds = 400);
  static int VibrationCount();
  static int64_t LastVibrationMilliseconds();
};

}  // namespace lumo
