/*
 * Eases the chosen scale axes of each bar toward its band's level times sizePower, and leaves the
 * other axes as they are.
 */
#include "gameplay/stage/spectrum_vis.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/object/scene_object.h"
#include "gameplay/stage/spectrum_kernel.h"

namespace lumo {

void SpectrumVis::OnStart() {
  currentRed = barColor.r;
  currentGreen = barColor.g;
  currentBlue = barColor.b;
}

void SpectrumVis::OnFrame() {
  const bool x = stretchAxis == axisStrech::dx || stretchAxis == axisStrech::all;
  const bool y = stretchAxis == axisStrech::dy || stretchAxis == axisStrech::dyAndDz ||
                 stretchAxis == axisStrech::all;
  const bool z = stretchAxis == axisStrech::dz || stretchAxis == axisStrech::dyAndDz ||
                 stretchAxis == axisStrech::all;
  // sizePower is both the gain and the easing rate. At 20, a level of 0.1 aims at 2 and a 0.02 s
  // frame covers 0.4 of the gap, so a bar at 1 moves to 1.4.
  const float f = std::clamp(Time::Delta() * sizePower, 0.0f, 1.0f);
  const size_t bars = std::min<size_t>(cubes.size(), SpectrumKernel::kBands);
  for (size_t i = 0; i < bars; ++i) {
    // An empty slot still uses up its band, so the bars after it keep theirs.
    if (!cubes[i]) continue;
    Transform& transform = cubes[i]->GetTransform();
    const float target = SpectrumKernel::Band(static_cast<int>(i)) * sizePower;
    Vec3 scale = transform.LocalScale();
    if (x) scale.x += (target - scale.x) * f;
    if (y) scale.y += (target - scale.y) * f;
    if (z) scale.z += (target - scale.z) * f;
    transform.SetLocalScale(scale);
  }
}

}  // namespace lumo
