/*
 * Hides its object at the start and again on frames whose global count divides by 100, so
 * instances check together; an Unknow profile is spared like the high tiers.
 */
#include "gameplay/stage/low_device_will_disable_this.h"

#include "app/device/device_profile.h"
#include "engine/core/time.h"
#include "engine/object/scene_object.h"

namespace lumo {

void LowDeviceWillDisableThis::OnStart() { Object().SetActive(false); }

void LowDeviceWillDisableThis::OnFrame() {
  if (Time::FrameCount() % kCheckEvery != 0) return;
  switch (DeviceProfile::GetDeviceProfile()) {
    case ProfileRange::High:
    case ProfileRange::VeryHigh:
    case ProfileRange::Unknow:
      return;
    default:
      Object().SetActive(false);
  }
}

}  // namespace lumo
