// Whether the device has a network at all. Main thread only.
#pragma once

namespace lumo {

class Network {
 public:
  /// Not switched offline, and an interface is up. Loopback counts unless the setting
  /// "network.loopbackIsNetwork" is false.
  static bool IsReachable();

  /// While offline, nothing is reachable, no ping is answered and every HTTP request fails.
  static void SetOffline(bool offline);
  static bool IsOffline();
};

}  // namespace lumo
