// Makes test sounds, and listens to the mixer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"

namespace lumo {

/// A mono clip that holds one level, by which it can be recognised in the output.
inline AudioClipPtr SteadyClip(float level, float seconds = 1) {
  return std::make_shared<AudioClip>(std::vector(static_cast<size_t>(seconds * Mixer::kSampleRate),
                                                 static_cast<int16_t>(level * 32768)),
                                     1, Mixer::kSampleRate);
}

/// The bytes of a 16-bit WAV file.
inline std::string WavOf(const AudioClip& clip) {
  const auto number = [](size_t value, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> 8 * i);
    return text;
  };
  const size_t size = clip.Samples().size_bytes();
  const size_t frameBytes = 2 * clip.Channels();
  std::string wav = "RIFF" + number(36 + size, 4) + "WAVEfmt " + number(16, 4) + number(1, 2) +
                    number(clip.Channels(), 2) + number(clip.SampleRate(), 4) +
                    number(clip.SampleRate() * frameBytes, 4) + number(frameBytes, 2) +
                    number(16, 2) + "data" + number(size, 4);
  for (const int16_t sample : clip.Samples()) wav += number(static_cast<uint16_t>(sample), 2);
  return wav;
}

/// Renders that much, and returns the left channel.
inline std::vector<float> Listen(double seconds) {
  std::vector<float> left(std::lround(seconds * Mixer::kSampleRate));
  std::vector<float> stereo(left.size() * Mixer::kChannels);
  Mixer::Current().Render(stereo);
  for (size_t i = 0; i < left.size(); ++i) left[i] = stereo[i * Mixer::kChannels];
  return left;
}

/// The output's level once a change of volume has settled.
inline float Level() { return Listen(0.01).back(); }

}  // namespace lumo
