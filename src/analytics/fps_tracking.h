// Frame-rate reporters: the banded one, and the older one that sends the raw figures.
#pragma once

#include "analytics/event_params.h"
#include "analytics/fps_meter.h"

namespace lumo {

/// Sorts the highest, lowest and average rate into bands (50 and up, 30 to 50, below 30), and
/// sends one event for each band a figure reached during the count.
class FPSTracking : public FPSMeter {
 public:
  bool count_highest_fps_high = false, count_highest_fps_mid = false, count_highest_fps_low = false,
       count_lowest_fps_high = false, count_lowest_fps_mid = false, count_lowest_fps_low = false,
       count_avg_fps_high = false, count_avg_fps_mid = false, count_avg_fps_low = false;
  /// The device's model and tier, sent with every band event.
  EventParams eventParams;

  void StartCounting() override;
  void LogEvent() override;
  void SetFlag(bool value);

  void OnCreate() override;

 protected:
  void OnWindow() override;
};

/// Sends one "gameplay_fps" event with the figures.
class FPSCounter : public FPSMeter {
 public:
  void LogEvent() override;
};

}  // namespace lumo
