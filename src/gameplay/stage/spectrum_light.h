// Makes a stage light flare when one band of the music is loud, and settle back otherwise.
#pragma once

#include "engine/object/component.h"

namespace lumo {

class Light;

class SpectrumLight final : public Component {
 public:
  int audioChannel = 4;
  float audioSensibility = 0.15f;
  /// The gain from the band's level to the light's intensity.
  float intensity = 3;
  float lerpTime = 2;
  float oldIntensity = 0;

  void OnStart() override;
  void OnFrame() override;

 private:
  Ref<Light> m_light;
};

}  // namespace lumo
