// Distorts the sound by bending its waveform towards a square as the level rises.
#pragma once

#include "engine/audio/audio_filter.h"

namespace lumo {

class AudioDistortionFilter : public AudioFilter {
 public:
  AudioDistortionFilter();
  std::span<const Parameter> Parameters() const override;
};

}  // namespace lumo
