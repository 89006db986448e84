// Sends time-spent events: time played, in the shop, the menus, watching ads, idle.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "app/singleton_mono.h"

namespace lumo {

/// Main thread only. The ads manager stamps the start of each ad that it hands to a network; the
/// time is sent when a rewarded video is watched to its reward, or an interstitial closes.
class TimeInAnalyticEvents : public SingletonMono<TimeInAnalyticEvents> {
 public:
  const std::string EVENT_TIME_PLAY_GAME = "time_play_game";
  const std::string EVENT_TIME_IN_SHOP = "time_in_shop";
  const std::string EVENT_TIME_IN_SUBS = "time_in_subs";
  const std::string EVENT_TIME_IN_MAIN_MENU = "time_in_main_menu";
  const std::string EVENT_TIME_IN_DISCOVERY = "time_in_discovery";
  const std::string EVENT_TIME_IN_RESULT = "time_in_result";
  const std::string EVENT_TIME_IN_RV = "time_in_rv";
  const std::string EVENT_TIME_IN_IS = "time_in_is";
  const std::string EVENT_TIME_AP_IDLE = "time_ap_idle";
  const std::string PARAM_TIME = "time";
  const std::string PARAM_PLACE = "place";

  bool enableDebug = false;
  bool enableTracking = true;
  /// The start of the ad being watched.
  std::optional<std::chrono::system_clock::time_point> timeStartAds;

  void LogTimePlayGame(float time) { LogTime("LogTimePlayGame", EVENT_TIME_PLAY_GAME, time); }
  void LogTimeInShop(float time, const std::string& place) {
    LogTime("LogTimeInShop", EVENT_TIME_IN_SHOP, time, place);
  }
  void LogTimeInSubs(float time, const std::string& place) {
    LogTime("LogTimeInSubs", EVENT_TIME_IN_SUBS, time, place);
  }
  void LogTimeInMainMenu(float time) {
    LogTime("LogTimeInMainMenu", EVENT_TIME_IN_MAIN_MENU, time);
  }
  void LogTimeInDiscovery(float time) {
    LogTime("LogTimeInDiscovery", EVENT_TIME_IN_DISCOVERY, time);
  }
  void LogTimeInResult(float time) { LogTime("LogTimeInResult", EVENT_TIME_IN_RESULT, time); }
  void LogTimeInRv(float time) { LogTime("LogTimeInRv", EVENT_TIME_IN_RV, time); }
  void LogTimeInIs(float time) { LogTime("LogTimeInIs", EVENT_TIME_IN_IS, time); }
  void LogTimeApIdle(float time) { LogTime("LogTimeApIdle", EVENT_TIME_AP_IDLE, time); }

  /// Stamps the start of a rewarded video, and listens for it to be watched.
  void OnCallShowRv();
  /// Interstitials are timed from their own start to their close.
  void OnCallShowIs();
  void OnCompleteRewardVideoAds();
  void OnCompleteIntertitialAds();

  /// For tests: what "now" is. The wall clock unless set.
  std::function<std::chrono::system_clock::time_point()> clock;

 private:
  void LogTime(const char* operation, const std::string& event, float time,
               const std::optional<std::string>& place = std::nullopt);
  std::chrono::system_clock::time_point Now() const;
  double SecondsSinceAdStart() const;
};

}  // namespace lumo
