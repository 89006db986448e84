/*
 * Scales an object up when its audio channel hits and eases it back to its starting scale, while
 * an overlay edits the channel and the sensitivity that the next hit test reads. The overlay
 * writes straight into the component's fields, so a choice takes effect without a restart.
 */
#include "gameplay/stage/channel_debug.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/host/screen.h"
#include "engine/object/scene_object.h"
#include "engine/ui/overlay.h"
#include "gameplay/stage/spectrum_kernel.h"

namespace lumo {

void ChannelDebug::OnStart() {
  // Taken before any pop, since this is the scale that every pop relaxes to.
  if (theObject) oldLocalScale = theObject->GetTransform().LocalScale();
  currentChannel = audioChannel;
}

void ChannelDebug::OnFrame() {
  if (!theObject) return;
  Transform& transform = theObject->GetTransform();
  if (SpectrumKernel::Hits(audioChannel, audioSensibility)) transform.SetLocalScale(scalefactor);
  // Relaxes in the same frame as a pop, so a pop never shows at its full size.
  const float f = std::clamp(lerpTime * Time::Delta(), 0.0f, 1.0f);
  // With lerpTime 5 and a frame of 0.02 s, f is 0.1, so a pop from 1 to 2 shows as 1.9. The clamp
  // keeps a long frame from overshooting the resting scale.
  const Vec3 scale = transform.LocalScale();
  transform.SetLocalScale(scale + (oldLocalScale - scale) * f);
}

void ChannelDebug::OnOverlay() {
  const int w = Screen::Width(), h = Screen::Height();
  const auto box = [](int x, int y, int width, int height) {
    return Rect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                static_cast<float>(height)};
  };
  ui::Overlay::Box(box(10, 10, w - 20, 25),
                   "USE THIS TOOL TO SETUP THE COMPONENTS VARS : AUDIO CHANNEL / AUDIO SENSIBILITY "
                   "(Usually, only channels 0 => 20 are useful)");
  // Whole pixels: a screen 1920 wide gives 48 for each button.
  const int width = w / kButtons;
  for (int i = 0; i < kButtons; ++i) {
    const Color background = i == currentChannel ? Color{1, 0, 0, 1} : kWhite;
    if (ui::Overlay::Button(box(i * width + 12, h - 100, width, 25), fmt::format("{}", i),
                            background)) {
      currentChannel = audioChannel = i;
    }
  }
  audioSensibility = ui::Overlay::Slider(box(15, h - 60, w - 30, 40), audioSensibility, 0, 1);
  // A button of no height serves as a level line, and its click is ignored. It rises with the
  // sensitivity: on a screen 1100 high, 0.5 lifts it by about 500 pixels.
  ui::Overlay::Button(
      box(10, h - h / 4 + 6 - static_cast<int>(audioSensibility * h / 1.1f), w - 20, 0), "",
      kWhite);
  ui::Overlay::Box(box(10, h - 30, w - 20, 25),
                   fmt::format("AUDIO CHANNEL = {} /  AROUND AUDIO SENSIBILITY VALUE = {}",
                               currentChannel, audioSensibility),
                   kBlack);
}

}  // namespace lumo
