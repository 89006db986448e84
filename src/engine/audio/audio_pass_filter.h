// The low-pass and high-pass filters: one resonant second-order section for each channel.
#pragma once

#include "engine/audio/audio_filter.h"
#include "engine/audio/biquad.h"

namespace lumo {

class AudioPassFilter : public AudioFilter {
 public:
  float CutoffFrequency() const { return Processor()->Value(0); }
  void SetCutoffFrequency(float hertz) { Set("cutoffFrequency", hertz); }

 protected:
  explicit AudioPassFilter(Biquad::Kind kind);
};

/// Lets through what lies below the cutoff.
class AudioLowPassFilter : public AudioPassFilter {
 public:
  AudioLowPassFilter() : AudioPassFilter(Biquad::Kind::LowPass) {}
  std::span<const Parameter> Parameters() const override;
};

/// Lets through what lies above the cutoff.
class AudioHighPassFilter : public AudioPassFilter {
 public:
  AudioHighPassFilter() : AudioPassFilter(Biquad::Kind::HighPass) {}
  std::span<const Parameter> Parameters() const override;
};

}  // namespace lumo
