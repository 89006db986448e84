/*
 * Mixes each sample with the echo read from its channel's delay line, and feeds that echo back
 * into the line, scaled by the decay, so that it repeats.
 */
#include "engine/audio/audio_echo_filter.h"

#include <array>

#include "engine/audio/delay_line.h"
#include "engine/audio/mixer.h"

namespace lumo {

namespace {

constexpr AudioFilter::Parameter kParameters[] = {
    {"delay", 10, AudioEchoFilter::kMaxDelay, 500},
    {"decayRatio", 0, 1, 0.5f},
    {"dryMix", 0, 1, 1},
    {"wetMix", 0, 1, 1},
};

class EchoProcessor : public AudioFilterProcessor {
 public:
  EchoProcessor() : AudioFilterProcessor(4) {}

  void Process(std::span<float> samples, int channels) noexcept override {
    const double distance = Value(0) / 1000.0 * Mixer::kSampleRate;
    const float decay = Value(1);
    const float dry = Value(2);
    const float wet = Value(3);
    for (size_t i = 0; i < samples.size(); ++i) {
      DelayLine& line = m_lines[(i % channels) & 1];
      const float echo = line.Read(distance);
      // Stores the input plus the decayed echo, not the mixed output, so the dry and wet levels do
      // not affect how the repeats fade. At a decay of 0.5, a click of 1 returns as 1, 0.5, then
      // 0.25.
      line.Push(samples[i] + decay * echo);
      samples[i] = dry * samples[i] + wet * echo;
    }
  }

 private:
  static constexpr size_t kLongest =
      static_cast<size_t>(AudioEchoFilter::kMaxDelay / 1000 * Mixer::kSampleRate);
  std::array<DelayLine, 2> m_lines{DelayLine(kLongest), DelayLine(kLongest)};
};

}  // namespace

AudioEchoFilter::AudioEchoFilter() { Init(std::make_shared<EchoProcessor>(), kParameters); }

std::span<const AudioFilter::Parameter> AudioEchoFilter::Parameters() const { return kParameters; }

}  // namespace lumo
