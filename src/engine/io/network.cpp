/*
 * Answers whether the network may be used, from an offline switch kept per run, a setting and the
 * system's interfaces, which are listed only if the first two leave the question open.
 */
#include "engine/io/network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/run.h"
#include "engine/io/settings.h"

namespace lumo {

namespace {

struct Switch {
  bool offline = false;
};

bool HasOuterInterface() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool found = false;
  for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
    // An interface may have no address, so the pointer is tested before the family is read.
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    // Only a running IPv4 or IPv6 interface other than loopback counts.
    found = (family == AF_INET || family == AF_INET6) && (entry->ifa_flags & IFF_RUNNING) &&
            !(entry->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(interfaces);
  return found;
}

}  // namespace

bool Network::IsReachable() {
  return !IsOffline() && (Settings::Bool("network.loopbackIsNetwork", true) || HasOuterInterface());
}

void Network::SetOffline(bool offline) { PerRun<Switch>().offline = offline; }
bool Network::IsOffline() { return PerRun<Switch>().offline; }

}  // namespace lumo
