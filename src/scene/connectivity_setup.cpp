/*
 * Adds the connectivity monitor to an object and fills in its targets and timings from Settings
 * while the object is held inactive.
 */
#include "scene/connectivity_setup.h"

#include "app/internet_connection_handler.h"
#include "engine/io/settings.h"

namespace lumo {

InternetConnectionHandler& AddConnectivityMonitor(SceneObject& object) {
  // The first check starts when the monitor is created, so it must see the configured targets.
  const bool active = object.IsActiveSelf();
  object.SetActive(false);
  auto& monitor = object.Add<InternetConnectionHandler>();
  // Has no fallback, unlike the values below, which keep the component's own defaults when their
  // keys are absent.
  monitor.m_pingTargets = Settings::Strings("network.pingTargets");
  monitor.m_fallbackPingTarget =
      Settings::String("network.fallbackPingTarget", monitor.m_fallbackPingTarget);
  monitor.m_internetPingInterval =
      Settings::Float("network.pingIntervalSeconds", monitor.m_internetPingInterval);
  monitor.m_pingTimeOutDuration =
      Settings::Float("network.pingTimeOutSeconds", monitor.m_pingTimeOutDuration);
  monitor.m_badPingStrikeThreasdHold =
      Settings::Int("network.pingStrikes", monitor.m_badPingStrikeThreasdHold);
  // Restores the caller's state instead of forcing it on: an object that came in inactive stays
  // inactive.
  object.SetActive(active);
  return monitor;
}

}  // namespace lumo
