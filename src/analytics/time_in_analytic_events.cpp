#include "analytics/time_in_analytic_events.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "ads/ad_helper.h"
#include "analytics/analytic_service.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"

namespace lumo {

std::chrono::system_clock::time_point TimeInAnalyticEvents::Now() const {
  if (clock) return clock();
  // The device's clock, which a hand-stepped host controls.
  return std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(
          std::chrono::duration<double>(DateTime::Now().UnixSeconds())));
}

void TimeInAnalyticEvents::LogTime(const char* operation, const std::string& event, float time,
                                   const std::optional<std::string>& place) {
  if (!enableTracking) return;
  if (enableDebug) {
    Log::Info("--{} : {}{}", operation, time, place ? " : " + *place : std::string());
  }
  EventParams params{{PARAM_TIME, time}};
  if (place) params.Set(PARAM_PLACE, *place);
  if (const auto analytics = AnalyticService::Instance()) analytics->LogEvent(event, params);
}

void TimeInAnalyticEvents::OnCallShowRv() {
  timeStartAds = Now();
  // Its own listener only: the ads manager's watched callback pays the player, and stays.
  if (const Ref<AdHelper> ads = AdHelper::Find()) {
    ads->onWatchedRV.Disconnect(this);
    ads->onWatchedRV.Connect(this, &TimeInAnalyticEvents::OnCompleteRewardVideoAds);
  }
  if (enableDebug) {
    Log::Info("--OnCallShowRv : {}", std::chrono::floor<std::chrono::seconds>(*timeStartAds));
  }
}

void TimeInAnalyticEvents::OnCallShowIs() {
  timeStartAds = Now();
  if (const Ref<AdHelper> ads = AdHelper::Find()) {
    ads->onCloseIS.Disconnect(this);
    ads->onCloseIS.Connect(this, &TimeInAnalyticEvents::OnCompleteIntertitialAds);
  }
}

double TimeInAnalyticEvents::SecondsSinceAdStart() const {
  if (!timeStartAds) return 0;
  return std::chrono::duration<double>(Now() - *timeStartAds).count();
}

void TimeInAnalyticEvents::OnCompleteRewardVideoAds() {
  if (const double seconds = SecondsSinceAdStart(); seconds > 0)
    LogTimeInRv(static_cast<float>(seconds));
}

void TimeInAnalyticEvents::OnCompleteIntertitialAds() {
  if (const double seconds = SecondsSinceAdStart(); seconds > 0)
    LogTimeInIs(static_cast<float>(seconds));
}

}  // namespace lumo
