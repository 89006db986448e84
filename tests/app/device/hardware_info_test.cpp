/*
 * Checks the hardware score and the device helpers around it: profile tiers, the device id and
 * vibration. The score compares the device's configuration with a reference, so most score tests
 * first make this device its own reference, which gives exactly 100, and then alter one side to
 * see the effect. Preferences and the device's vibration record serve to observe the results.
 */
#include "app/device/hardware_info.h"

#include <cmath>

#include <gmock/gmock.h>

#include "app/device/device_profile.h"
#include "app/device/system_helper.h"
#include "app/device/vibration.h"
#include "engine/host/device.h"
#include "engine/io/preferences.h"
#include "services/android_classes.h"
#include "support/bare_scene.h"

namespace lumo {
namespace {

/// A hardware score whose reference is this very device.
HardwareInfo& ScoredAgainstItself(BareScene& scene) {
  // The frame lets the component start before SetReference takes the device's values. The scene
  // owns the component, so the returned reference is valid only while the scene lives.
  auto& hardware = scene.Add<HardwareInfo>();
  scene.Frame();
  hardware.SetReference();
  return hardware;
}

TEST(HardwareInfo, ADeviceLikeTheReferenceScoresAHundred) {
  BareScene scene;
  HardwareInfo& hardware = ScoredAgainstItself(scene);
  EXPECT_FLOAT_EQ(hardware.CalculateHardwareScore(), 100);
  EXPECT_TRUE(HardwareInfo::CompatibilityCheck());
  // A full score against this reference still lies in the lowest tier, whose range runs up to 120;
  // higher tiers need a device that beats the reference.
  EXPECT_EQ(DeviceProfile::GetDeviceProfileByScore(100), ProfileRange::VeryLow);

  hardware.userConfiguration.processorCount = 64;  // More cores than are counted.
  hardware.referenceConfiguration->processorCount = 1;
  // 64 cores against 1 do not lift the score, so a large surplus in one part is capped.
  EXPECT_FLOAT_EQ(hardware.CalculateHardwareScore(), 100);

  hardware.SetFpsPenalty(1.5f);
  // The penalty of 1.5 is limited to 1 before it is stored, and a full penalty brings the score to
  // 0 and not below.
  EXPECT_FLOAT_EQ(Preferences::GetFloat("fpsPenalty"), 1);
  EXPECT_FLOAT_EQ(hardware.CalculateHardwareScore(), 0);
}

TEST(HardwareInfo, AReferenceValueThatIsZeroOrUnsetNeverGivesANonFiniteScore) {
  BareScene scene;
  HardwareInfo& hardware = ScoredAgainstItself(scene);
  // These values take part in ratios, where a zero reference could otherwise yield infinity or
  // NaN.
  hardware.referenceConfiguration->gpuMemory = 0;
  hardware.referenceConfiguration->systemMemory = -1;
  hardware.referenceConfiguration->SLIScalar = 0;
  EXPECT_TRUE(std::isfinite(hardware.CalculateHardwareScore()));
  hardware.ClearReference();
  EXPECT_TRUE(std::isfinite(hardware.CalculateHardwareScore()));
}

TEST(HardwareInfo, MissingFeaturesWarnAndCost) {
  BareScene scene;
  HardwareInfo& hardware = ScoredAgainstItself(scene);
  hardware.referenceConfiguration->supportsShadows = true;
  // One required feature that the device lacks takes the score from 100 down to about 10.
  EXPECT_NEAR(hardware.CalculateHardwareScore(), 10, 1e-4);
  EXPECT_THAT(HardwareInfo::GetWarnings(), testing::HasSubstr("supports shadows"));
}

TEST(DeviceProfile, TiersHaveExclusiveBounds) {
  // A score must exceed a bound to move up: 120 is still VeryLow and 120.01 is Low; 170 is Mid and
  // 170.01 is High.
  for (const auto& [score, tier] : {std::pair{120.0f, ProfileRange::VeryLow},
                                    {120.01f, ProfileRange::Low},
                                    {150.5f, ProfileRange::Mid},
                                    {170.0f, ProfileRange::Mid},
                                    {170.01f, ProfileRange::High},
                                    {250.0f, ProfileRange::High},
                                    {251.0f, ProfileRange::VeryHigh}}) {
    EXPECT_EQ(DeviceProfile::GetDeviceProfileByScore(score), tier) << score;
  }
}

TEST(SystemHelper, TheDeviceIdIsThePlatformsWithoutDashesInLowerCase) {
  BareScene scene;
  Device::Info().uniqueIdentifier = "6F9619FF-8B86-D011-B42D-00C04FC964FF";
  EXPECT_EQ(SystemHelper::deviceUniqueID(), "anr_6f9619ff8b86d011b42d00c04fc964ff");
  SystemHelper::SetNewDeviceId("mine");
  EXPECT_EQ(Preferences::GetString("DEVICE_ID_PREF"), "mine");
}

TEST(Vibration, GoesThroughTheVibratorClassWhileSwitchedOn) {
  BareScene scene;
  // The count may already include earlier vibrations, so only the difference is tested.
  const int before = Device::VibrationCount();
  framework::Vibration::Vibrate30();
  framework::Vibration::SetDisable();
  framework::Vibration::Vibrate15();
  EXPECT_EQ(Device::VibrationCount(), before + 1);
  // Still 30, which shows that the 15 millisecond call was ignored after SetDisable.
  EXPECT_EQ(Device::LastVibrationMilliseconds(), 30);
  EXPECT_TRUE(framework::Vibration::HasVibrator());
}

}  // namespace
}  // namespace lumo
