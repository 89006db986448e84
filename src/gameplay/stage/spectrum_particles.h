// Particle systems that answer one band of the music: brighter and bigger sparks, or sparks that
// rush away, while the band is loud.
#pragma once

#include "engine/core/math.h"
#include "engine/object/component.h"

namespace lumo {

class ParticleSystem;

class SpectrumPartStartColor final : public Component {
 public:
  Ref<ParticleSystem> partEmitter;
  int audioChannel = 3;
  float audioSensibility = 0.1f;
  Color beatColor{1, 0, 0, 1};
  Color normalColor{0.5f, 0.5f, 0.5f, 1};

  void OnFrame() override;
};

/// The stage's depth runs up the screen, so the push away from the camera is along the
/// emitter's y.
class SpectrumPartVelZ final : public Component {
 public:
  Ref<ParticleSystem> partEmitter;
  int audioChannel = 3;
  float audioSensibility = 0.1f;
  float particleVelocity = 50;

  void OnFrame() override;
};

}  // namespace lumo
