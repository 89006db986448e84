#include "ads/crosspromo/ip_manager.h"

#include <stdexcept>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace lumo::crosspromo {

std::string IPManager::GetLocalIPAddress() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) interfaces = nullptr;
  std::string first, loopback;
  for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
    if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET) continue;
    if (!(entry->ifa_flags & IFF_UP)) continue;
    char text[INET_ADDRSTRLEN] = {};
    const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
    if (!inet_ntop(AF_INET, &address->sin_addr, text, sizeof text)) continue;
    std::string& slot = (entry->ifa_flags & IFF_LOOPBACK) ? loopback : first;
    if (slot.empty()) slot = text;
  }
  if (interfaces) freeifaddrs(interfaces);
  if (!first.empty()) return first;
  if (!loopback.empty()) return loopback;
  throw std::runtime_error("No network adapters with an IPv4 address in the system!");
}

}  // namespace lumo::crosspromo
