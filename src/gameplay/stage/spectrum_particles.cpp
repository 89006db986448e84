/*
 * Both components test their band each frame and write the emitter's settings outright, with no
 * easing between loud and quiet values; SpectrumPartVelZ replaces only the y velocity, leaving x
 * and z alone.
 */
#include "gameplay/stage/spectrum_particles.h"

#include "engine/render/particle_system.h"
#include "gameplay/stage/spectrum_kernel.h"

namespace lumo {

void SpectrumPartStartColor::OnFrame() {
  if (!partEmitter) return;
  const bool hit = SpectrumKernel::Hits(audioChannel, audioSensibility);
  partEmitter->startColor = hit ? beatColor : normalColor;
  partEmitter->startSize = hit ? 2.0f : 1.0f;
}

void SpectrumPartVelZ::OnFrame() {
  if (!partEmitter) return;
  partEmitter->velocityOverLifetime.y =
      SpectrumKernel::Hits(audioChannel, audioSensibility) ? particleVelocity : 0;
}

}  // namespace lumo
