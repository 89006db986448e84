/*
 * Counts frames and their time, and shows the average rate in an overlay window. Each frame adds
 * to the two counters, while a routine begun at start-up turns them into text and a colour every
 * `frequency` seconds. Drawing only reads that last result, so the number holds steady between
 * measurements.
 */
#include "app/util/hud_fps.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/host/screen.h"
#include "engine/ui/overlay.h"

namespace lumo {

void HUDFPS::OnStart() {
  accum = 0;
  StartRoutine(FPS());
}

void HUDFPS::OnFrame() {
  accum += Time::Delta();
  ++frames;
}

void HUDFPS::Measure() {
  // With no time counted yet the rate is 0, which avoids a division by zero.
  const float rate = accum > 0 ? static_cast<float>(frames) / accum : 0;
  sFPS = fmt::format("{:.{}f}", rate, std::clamp(nbDecimal, 0, 10));
  if (rate >= 30) {
    color = {0, 1, 0, 1};
  } else if (rate > 10) {
    color = {1, 235 / 255.0f, 4 / 255.0f, 1};
  } else {
    color = {1, 0, 0, 1};
  }
  // Both counters restart together, so a rate covers one interval: 30 frames in 0.5 s read as 60.
  accum = 0;
  frames = 0;
}

Routine HUDFPS::FPS() {
  while (true) {
    Measure();
    co_await Seconds(frequency);
  }
}

void HUDFPS::OnOverlay() {
  if (!render) return;
  const Color tint = updateColor ? color : kWhite;
  // The window's contents are in its own pixels; a drag anywhere on it moves it.
  startRect = ui::Overlay::Window(0, startRect, tint, allowDrag, [this] {
    ui::Overlay::Label({0, 0, startRect.width, startRect.height}, sFPS + " FPS\n",
                       {.color = kWhite, .size = 60, .centered = true});
  });
}

}  // namespace lumo
