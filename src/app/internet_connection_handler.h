// Keeps the game's belief about whether the internet can be reached, by pinging a list of targets.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/singleton_mono.h"

namespace lumo {

class Ping;

class InternetConnectionHandler : public SingletonMono<InternetConnectionHandler> {
 public:
  using ConnectionEvent = Signal<bool>;
  using Callback = std::function<void(bool)>;

  /// Used once every target of the list has been struck off.
  std::string m_fallbackPingTarget = "127.0.0.1";
  std::vector<std::string> m_pingTargets;
  float m_internetPingInterval = 10;
  float m_pingTimeOutDuration = 3;
  /// The strikes a target may collect; the next one removes it.
  int m_badPingStrikeThreasdHold = 3;

  /// Raised with the first status, and with every change after it.
  ConnectionEvent sig_onConnectivityChanged;

  bool CurrentAssumedInternetConnectionStatus() const { return m_currentConnectionStatus; }
  void SetCurrentAssumedInternetConnectionStatus(bool online);

  /// Checks now, and always calls back.
  void CheckInternet(Callback i_onFinish);
  void MainThreadCheckConnection(std::string i_targetHost, Callback i_onFinish);

  std::string GetDefaultPingTarget() const;
  /// The target after that index, round robin.
  std::string GetPingTarget(int& io_previousIndex) const;
  static bool HasPingSuccess(Ping& ping);
  bool HasPingFinish(Ping& ping, double startTime) const;
  void Strike(std::string i_target);

  // Unlike the rest of its family, it neither registers itself nor looks for duplicates.
  void OnCreate() override { StartRoutine(CheckRegularly()); }
  void OnDestroy() override { StopAllRoutines(); }

 private:
  Routine CheckRegularly();
  Routine Check(std::string target, Callback onFinish);
  Routine DoubleCheck(std::string failedTarget);
  Routine WaitFor(Ping& ping) const;

  bool m_isInitialized = false;
  bool m_currentConnectionStatus = false;
  std::map<std::string, int> m_strikeList;
};

}  // namespace lumo
