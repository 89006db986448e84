#include "gameplay/stage/spectrum_light.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/object/scene_object.h"
#include "engine/render/light.h"
#include "gameplay/stage/spectrum_kernel.h"

namespace lumo {

void SpectrumLight::OnStart() {
  m_light = Object().Get<Light>();
  if (m_light) oldIntensity = m_light->intensity;
}

void SpectrumLight::OnFrame() {
  if (!m_light) return;
  if (SpectrumKernel::Hits(audioChannel, audioSensibility)) {
    oldIntensity = SpectrumKernel::Band(audioChannel) * SpectrumKernel::threshold * intensity;
  } else {
    // Back toward a steady glow of 1, not toward what the scene authored: a quiet band still shows.
    oldIntensity += (1 - oldIntensity) * std::clamp(lerpTime * Time::Delta(), 0.0f, 1.0f);
  }
  m_light->intensity = oldIntensity;
}

}  // namespace lumo
