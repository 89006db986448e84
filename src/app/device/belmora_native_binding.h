// The publisher's native plug-in, which has nothing to do on this platform.
#pragma once

namespace lumo {

struct BelmoraNativeBinding {
  static void PlaySoundInSilentMode() {}
  static void StopSoundInSilentMode() {}
  static bool CheckPushPermision() { return true; }
};

}  // namespace lumo
