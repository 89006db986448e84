// The samples of a sound file as a decoder gathers them, before they become an AudioClip.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace lumo {

struct SoundTooLong : AudioError {
  SoundTooLong() : AudioError("The sound is too long") {}
};

/// Throws AudioError unless the layout is mono or stereo at a rate that can be played.
void CheckLayout(int channels, long sampleRate);

/// Lossy formats overshoot full scale, and a floating-point file can hold anything at all.
int16_t Quantise(float sample);

struct DecodedSound {
  std::vector<int16_t> samples;
  int channels = 0;
  long sampleRate = 0;
  bool startsOnTime = true;

  /// Makes room for the length a file declares, which is only a hint: it may be missing (below
  /// 0), estimated or false, so nothing past `maxSamples` is reserved.
  void Reserve(int64_t declaredFrames, size_t maxSamples);
  /// Throws AudioError once there would be more than `maxSamples`.
  void Append(std::span<const int16_t> more, size_t maxSamples);
  void Append(std::span<const float> more, size_t maxSamples);
  /// Appends a sound of another layout, mixed or spread to this one's channels and resampled to
  /// its rate.
  void AppendConverted(const DecodedSound& other, size_t maxSamples);
};

}  // namespace lumo
