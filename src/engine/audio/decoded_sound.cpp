/*
 * Gathers decoded samples as interleaved 16-bit values, rounding floats and converting sounds of
 * another layout on the way in. The appending methods check the sample limit before they grow the
 * vector, so a call that throws SoundTooLong leaves the samples as they were.
 */
#include "engine/audio/decoded_sound.h"

#include <algorithm>
#include <cmath>

namespace lumo {

namespace {

constexpr long kMaxSampleRate = 192000;

void CheckRoom(size_t have, size_t more, size_t maxSamples) {
  // Subtracting avoids a sum that could wrap: with 90 of 100 samples held, 10 more fit and 11
  // throw.
  if (more > maxSamples || have > maxSamples - more) throw SoundTooLong();
}

}  // namespace

void CheckLayout(int channels, long sampleRate) {
  if (channels < 1 || channels > 2) throw AudioError("The sound is neither mono nor stereo");
  if (sampleRate < 1 || sampleRate > kMaxSampleRate) throw AudioError("Unsupported sample rate");
}

int16_t Quantise(float sample) {
  const float scaled = sample * 32768;
  // The limits are tested before casting, since 1.0 scales to 32768, one more than fits. NaN fails
  // these comparisons and becomes 0 at the end.
  if (scaled >= INT16_MAX) return INT16_MAX;
  if (scaled >= 0) return static_cast<int16_t>(scaled + 0.5f);
  if (scaled > INT16_MIN) return static_cast<int16_t>(scaled - 0.5f);
  return std::isnan(scaled) ? 0 : INT16_MIN;
}

void DecodedSound::Reserve(int64_t declaredFrames, size_t maxSamples) {
  // Dividing the limit keeps the product below from overflowing. The channel count must already be
  // set, as it is the divisor.
  if (declaredFrames > 0 && static_cast<uint64_t>(declaredFrames) <= maxSamples / channels)
    samples.reserve(samples.size() + declaredFrames * channels);
}

void DecodedSound::Append(std::span<const int16_t> more, size_t maxSamples) {
  CheckRoom(samples.size(), more.size(), maxSamples);
  samples.insert(samples.end(), more.begin(), more.end());
}

void DecodedSound::Append(std::span<const float> more, size_t maxSamples) {
  CheckRoom(samples.size(), more.size(), maxSamples);
  samples.resize(samples.size() + more.size());
  std::ranges::transform(more, samples.end() - std::ssize(more), Quantise);
}

void DecodedSound::AppendConverted(const DecodedSound& other, size_t maxSamples) {
  const size_t frames = other.samples.size() / other.channels;
  // With no frames, the frames - 1 below would wrap around.
  if (frames == 0) return;
  const auto channel = [&](size_t frame, int c) -> double {
    const int16_t* at = &other.samples[frame * other.channels];
    if (other.channels == channels) return at[c];
    return other.channels == 1 ? at[0] : (at[0] + at[1]) / 2.0;
  };
  // Linear interpolation: a joined stream of another rate is rare, and it needs no more.
  const double step = static_cast<double>(other.sampleRate) / sampleRate;
  // The last position never passes the last frame: 4 frames at half this rate give a step of 0.5
  // and floor(3 / 0.5) + 1 = 7 frames, at positions 0 to 3.
  const auto count = static_cast<size_t>(std::floor((frames - 1) / step)) + 1;
  CheckRoom(samples.size(), count * channels, maxSamples);
  samples.reserve(samples.size() + count * channels);
  for (size_t i = 0; i < count; ++i) {
    const double position = i * step;
    const auto frame = static_cast<size_t>(position);
    const double fraction = position - frame;
    const size_t next = std::min(frame + 1, frames - 1);
    for (int c = 0; c < channels; ++c) {
      const double value = channel(frame, c) * (1 - fraction) + channel(next, c) * fraction;
      samples.push_back(static_cast<int16_t>(std::lround(value)));
    }
  }
}

}  // namespace lumo
