/*
 * Snaps an object to a fixed scale on loud frames and otherwise eases it back to the scale
 * recorded in OnStart.
 */
#include "gameplay/stage/spectrum_size.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/object/scene_object.h"
#include "gameplay/stage/spectrum_kernel.h"

namespace lumo {

void SpectrumSize::OnStart() {
  if (theObject) oldLocalScale = theObject->GetTransform().LocalScale();
}

void SpectrumSize::OnFrame() {
  if (!theObject) return;
  Transform& transform = theObject->GetTransform();
  if (SpectrumKernel::Hits(audioChannel, audioSensibility)) {
    transform.SetLocalScale(Vec3(scaleFactorX, scaleFactorY, scaleFactorZ));
    return;
  }
  // With lerpTime 5 and a 0.02 s frame, f is 0.1, so a scale of 4 returning to 1 becomes 3.7; the
  // clamp keeps a long frame from overshooting.
  const float f = std::clamp(lerpTime * Time::Delta(), 0.0f, 1.0f);
  const Vec3 scale = transform.LocalScale();
  transform.SetLocalScale(scale + (oldLocalScale - scale) * f);
}

}  // namespace lumo
