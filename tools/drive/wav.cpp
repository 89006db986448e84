/*
 * Builds the whole file in memory: a 44-byte header, then each float sample scaled to 16 bits, all
 * through one little-endian writer.
 */
#include "drive/wav.h"

#include "engine/audio/mixer.h"
#include "engine/core/math.h"

namespace lumo {

std::string EncodeMixerWav(std::span<const float> samples) {
  constexpr int kPcm = 1, kSampleBytes = 2, kFrameBytes = Mixer::kChannels * kSampleBytes;
  const uint32_t dataBytes = samples.size() * kSampleBytes;
  std::string file;
  const auto put = [&](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file += static_cast<char>(value >> 8 * i);
  };
  file += "RIFF";
  // The RIFF size leaves out the first 8 of the 44 header bytes.
  put(36 + dataBytes, 4);
  file += "WAVEfmt ";
  put(16, 4);
  put(kPcm, 2);
  put(Mixer::kChannels, 2);
  put(Mixer::kSampleRate, 4);
  put(Mixer::kSampleRate * kFrameBytes, 4);
  put(kFrameBytes, 2);
  put(kSampleBytes * 8, 2);
  file += "data";
  put(dataBytes, 4);
  // The low two bytes hold the two's complement value: -1.0 gives -32767, stored as 01 80.
  for (float sample : samples) put(RoundToInt(sample * 32767), kSampleBytes);
  return file;
}

}  // namespace lumo
