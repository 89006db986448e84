/*
 * Turns frame times into rates inside one routine. StartCounting resets the extremes and replaces
 * a running count; the routine waits a second, then adds each unpaused frame to the overall
 * average and to a window. When a window has lasted a second the extremes move and OnWindow lets a
 * subclass react. Pausing and stopping only set the state, which the routine reads at its next
 * frame.
 */
#include "analytics/fps_meter.h"

#include <cmath>

#include <fmt/format.h>

#include "app/device/device_profile.h"
#include "engine/core/time.h"
#include "engine/host/device.h"
#include "engine/ui/overlay.h"

namespace lumo {

void FPSMeter::OnCreate() { TotalMemory = Device::Info().systemMemory; }

void FPSMeter::StartCounting() {
  // Both extremes start far outside real rates, so the first closed window replaces both.
  MinFPS = 2147483648.0f;
  MaxFPS = -2147483648.0f;
  state = State::Started;
  m_counting.Stop();
  m_counting = StartRoutine(Count());
}

void FPSMeter::StopCounting(bool logEvent) {
  state = State::Stoped;
  if (logEvent) LogEvent();
}

Routine FPSMeter::Count() {
  int frames = 0, windowFrames = 0;
  double total = 0, window = 0;
  co_await Seconds(1);
  for (;; co_await NextFrame()) {
    if (state == State::Stoped) co_return;
    if (state == State::Paused) continue;
    const double delta = Time::Delta();
    ++frames;
    total += delta;
    AvgFPS = static_cast<float>(frames / total);
    ++windowFrames;
    window += delta;
    // The window is divided by its true length, not by a flat second: 61 frames in 1.02 seconds
    // give about 59.8.
    if (window >= 1) {
      LastSecondFPS = static_cast<float>(windowFrames / window);
      MinFPS = std::min(MinFPS, LastSecondFPS);
      MaxFPS = std::max(MaxFPS, LastSecondFPS);
      OnWindow();
      windowFrames = 0;
      window = 0;
    }
  }
}

std::string FPSMeter::FormatSize(int64_t bytes) {
  static constexpr const char* kSuffixes[] = {"Bytes", "KB", "MB", "GB", "TB", "PB"};
  long double value = static_cast<long double>(bytes);
  size_t unit = 0;
  // The quotient is rounded before the test: 1536 gives 1.500KB and 600 gives 0.586KB, while 500
  // stays in Bytes.
  while (unit + 1 < std::size(kSuffixes) && std::nearbyint(value / 1024) >= 1) {
    value /= 1024;
    ++unit;
  }
  return fmt::format("{:.3f}{}", static_cast<double>(value), kSuffixes[unit]);
}

void FPSMeter::OnOverlay() {
  if (!enableDebug) return;
  ui::Overlay::Label(
      {10, 10, 300, 140},
      fmt::format("Min: {}\nMax: {}\nAvg: {}\nCurrent: {}\nTotalMemory: {}MB\nCurrent profile : {}",
                  MinFPS, MaxFPS, AvgFPS, LastSecondFPS, TotalMemory,
                  ToString(DeviceProfile::GetDeviceProfile())),
      {.color = kBlack});
}

}  // namespace lumo
