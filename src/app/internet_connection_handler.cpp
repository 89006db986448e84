/*
 * Pings one target at a time and turns the results into the assumed connection status.
 * CheckRegularly starts a Check per interval; a failed ping there starts DoubleCheck, which walks
 * the whole list and may turn the status back to online. The routines can overlap, and they share
 * the status, the target list and the strike counts.
 */
#include "app/internet_connection_handler.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/network.h"
#include "engine/io/ping.h"

namespace lumo {

void InternetConnectionHandler::SetCurrentAssumedInternetConnectionStatus(bool online) {
  // The flag lets the first report through even when it is false, the value the status already
  // starts with.
  if (m_isInitialized && m_currentConnectionStatus == online) return;
  m_isInitialized = true;
  m_currentConnectionStatus = online;
  sig_onConnectivityChanged.Emit(online);
}

void InternetConnectionHandler::CheckInternet(Callback i_onFinish) {
  MainThreadCheckConnection(GetDefaultPingTarget(), std::move(i_onFinish));
}

void InternetConnectionHandler::MainThreadCheckConnection(std::string i_targetHost,
                                                          Callback i_onFinish) {
  StartRoutine(Check(std::move(i_targetHost), std::move(i_onFinish)));
}

std::string InternetConnectionHandler::GetDefaultPingTarget() const {
  int index = 0;
  return GetPingTarget(index);
}

std::string InternetConnectionHandler::GetPingTarget(int& io_previousIndex) const {
  if (m_pingTargets.empty()) return m_fallbackPingTarget;
  // The index moves before it is used: with three targets, 0 leads to 1, then 2, then 0. The
  // modulo also brings an old index back into range after the list has shrunk.
  io_previousIndex = static_cast<int>((io_previousIndex + 1) % m_pingTargets.size());
  return m_pingTargets[io_previousIndex];
}

bool InternetConnectionHandler::HasPingSuccess(Ping& ping) {
  return ping.IsDone() && ping.Milliseconds() > 0;
}

bool InternetConnectionHandler::HasPingFinish(Ping& ping, double startTime) const {
  return Time::Real() - startTime > m_pingTimeOutDuration || HasPingSuccess(ping);
}

// Takes the target by value, so erasing it from the map and the list cannot invalidate the name
// being erased.
void InternetConnectionHandler::Strike(std::string i_target) {
  if (m_pingTargets.empty() || ++m_strikeList[i_target] <= m_badPingStrikeThreasdHold) return;
  Log::Error("STRIKE! {}", i_target);
  m_strikeList.erase(i_target);
  std::erase(m_pingTargets, i_target);
}

Routine InternetConnectionHandler::CheckRegularly() {
  for (int index = 0;;) {
    MainThreadCheckConnection(GetPingTarget(index), {});
    co_await RealSeconds(m_internetPingInterval);
  }
}

Routine InternetConnectionHandler::Check(std::string target, Callback onFinish) {
  bool online = false;
  if (Network::IsReachable()) {
    Ping ping(target);
    co_await WaitFor(ping);
    online = HasPingSuccess(ping);
    SetCurrentAssumedInternetConnectionStatus(online);
    // Offline has already been announced by now, and onFinish below gets false without waiting for
    // the second look, even if that ends up online.
    if (!online) StartRoutine(DoubleCheck(target));
  } else {
    SetCurrentAssumedInternetConnectionStatus(false);
  }
  if (onFinish) onFinish(online);
}

Routine InternetConnectionHandler::DoubleCheck(std::string failedTarget) {
  // A copy, because another check may strike a target off during the walk.
  const std::vector<std::string> targets = m_pingTargets;
  for (size_t failures = 0; failures < targets.size(); ++failures) {
    Ping ping(targets[failures]);
    co_await WaitFor(ping);
    if (!HasPingSuccess(ping)) continue;
    SetCurrentAssumedInternetConnectionStatus(true);
    // The failed target is blamed only if another answered early in the walk. With six targets,
    // success after three failures still strikes, as 6 / 2 >= 3; after four it does not, since
    // then most of the list failed too.
    if (m_pingTargets.size() / 2 >= failures) Strike(failedTarget);
    co_return;
  }
}

Routine InternetConnectionHandler::WaitFor(Ping& ping) const {
  const double startTime = Time::Real();
  while (!HasPingFinish(ping, startTime)) co_await NextFrame();
}

}  // namespace lumo
