// The device's own IPv4 address, as the cross-promotion plug-in is told it.
#pragma once

#include <string>

namespace lumo::crosspromo {

class IPManager {
 public:
  /// The first IPv4 address of an interface that is up, preferring one that is not loopback.
  /// Asks no server. Throws std::runtime_error when there is none.
  static std::string GetLocalIPAddress();
};

}  // namespace lumo::crosspromo
