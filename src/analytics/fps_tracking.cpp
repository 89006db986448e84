/*
 * Builds two reports on the shared frame-rate count. The banded reporter collects flags: the base
 * closes a window, OnWindow marks the band each figure is in, and LogEvent sends one event per
 * marked band. The other keeps nothing of its own and sends the base's figures at the moment of
 * the report.
 */
#include "analytics/fps_tracking.h"

#include "analytics/analytic_service.h"
#include "analytics/game_tracking_global.h"
#include "app/device/device_profile.h"
#include "engine/host/device.h"

namespace lumo {
namespace {

// Lower bounds belong to the band: 50 is high, 49.9 and 30 are mid, 29.9 is low. It only sets
// flags, so bands reached earlier stay marked.
void Band(float rate, bool& high, bool& mid, bool& low) {
  if (rate >= 50) {
    high = true;
  } else if (rate >= 30) {
    mid = true;
  } else {
    low = true;
  }
}

}  // namespace

void FPSTracking::OnCreate() {
  FPSMeter::OnCreate();
  eventParams.Set("device_name", Device::Info().model);
  eventParams.Set("device_range", std::string(ToString(DeviceProfile::GetDeviceProfile())));
}

void FPSTracking::StartCounting() {
  // Flags outlive a count, so they are cleared here or the last run's bands would be reported with
  // the new one.
  SetFlag(false);
  FPSMeter::StartCounting();
}

void FPSTracking::SetFlag(bool value) {
  for (bool* flag : {&count_highest_fps_high, &count_highest_fps_mid, &count_highest_fps_low,
                     &count_lowest_fps_high, &count_lowest_fps_mid, &count_lowest_fps_low,
                     &count_avg_fps_high, &count_avg_fps_mid, &count_avg_fps_low}) {
    *flag = value;
  }
}

void FPSTracking::OnWindow() {
  // The base has already updated the extremes, so their starting values never reach a band.
  // Windows of 55 and then 40 mark the lowest rate as high and then also as mid.
  Band(MaxFPS, count_highest_fps_high, count_highest_fps_mid, count_highest_fps_low);
  Band(MinFPS, count_lowest_fps_high, count_lowest_fps_mid, count_lowest_fps_low);
  Band(AvgFPS, count_avg_fps_high, count_avg_fps_mid, count_avg_fps_low);
}

void FPSTracking::LogEvent() {
  using Event = ProductGameTrackingConst::Event;
  const std::pair<bool, const char*> bands[] = {
      {count_highest_fps_high, Event::HIGHEST_FPS_HIGH},
      {count_highest_fps_mid, Event::HIGHEST_FPS_MID},
      {count_highest_fps_low, Event::HIGHEST_FPS_LOW},
      {count_lowest_fps_high, Event::LOWEST_FPS_HIGH},
      {count_lowest_fps_mid, Event::LOWEST_FPS_MID},
      {count_lowest_fps_low, Event::LOWEST_FPS_LOW},
      {count_avg_fps_high, Event::AVG_FPS_HIGH},
      {count_avg_fps_mid, Event::AVG_FPS_MID},
      {count_avg_fps_low, Event::AVG_FPS_LOW},
  };
  const auto analytics = AnalyticService::Instance();
  if (!analytics) return;
  // Each figure can send up to three events, nine in all; with no full window since the start,
  // nothing is sent.
  for (const auto& [set, name] : bands) {
    if (set) analytics->LogEvent(name, eventParams);
  }
}

void FPSCounter::LogEvent() {
  EventParams params{{"highest", MaxFPS},
                     {"lowest", MinFPS},
                     {"avg", AvgFPS},
                     {"device_name", Device::Info().model},
                     {"profile_range", std::string(ToString(DeviceProfile::GetDeviceProfile()))}};
  if (const auto analytics = AnalyticService::Instance())
    analytics->LogEvent(GameTrackingGlobalConst::Event::GAMEPLAY_FPS, params);
}

}  // namespace lumo
