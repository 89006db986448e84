/*
 * Pushes each sample into its channel's delay line and mixes it with three reads whose distance
 * follows a sine. Process takes the parameters once a block, by their index in kParameters, so the
 * two must agree in order. The lines and the phase last from block to block, which keeps the swing
 * unbroken between them.
 */
#include "engine/audio/audio_chorus_filter.h"

#include <array>
#include <cmath>

#include "engine/audio/delay_line.h"
#include "engine/audio/mixer.h"

namespace lumo {

namespace {

constexpr AudioFilter::Parameter kParameters[] = {
    {"dryMix", 0, 1, 0.5f},
    {"wetMix1", 0, 1, 0.5f},
    {"wetMix2", 0, 1, 0.5f},
    {"wetMix3", 0, 1, 0.5f},
    {"delay", 0.1f, 100, 40},
    {"rate", 0, 20, 0.8f},
    {"depth", 0, 1, 0.03f},
    // Older scenes set a feedback; the copies no longer feed back.
    {"feedback", -1, 1, 0, true},
};

class ChorusProcessor : public AudioFilterProcessor {
 public:
  ChorusProcessor() : AudioFilterProcessor(8) {}

  void Process(std::span<float> samples, int channels) noexcept override {
    const float dry = Value(0);
    const float wet[3] = {Value(1), Value(2), Value(3)};
    const double centre = Value(4) / 1000.0 * Mixer::kSampleRate;
    const double depth = Value(6);
    const double step = 2 * M_PI * Value(5) / Mixer::kSampleRate;
    const size_t frames = samples.size() / channels;
    for (size_t frame = 0; frame < frames; ++frame) {
      for (int channel = 0; channel < channels; ++channel) {
        float& x = samples[frame * channels + channel];
        DelayLine& line = m_lines[channel & 1];
        line.Push(x);
        float sum = dry * x;
        // The three copies swing a third of a turn apart.
        for (int tap = 0; tap < 3; ++tap) {
          const double swing = std::sin(m_phase + tap * 2 * M_PI / 3);
          sum += wet[tap] * line.Read(centre * (1 + depth * swing));
        }
        x = sum;
      }
      // Moves once a frame, not once a sample, so that both channels swing together.
      m_phase = std::fmod(m_phase + step, 2 * M_PI);
    }
  }

 private:
  // A fifth of a second, for the furthest read: the longest delay, 100 ms, at full depth swings
  // out to twice itself, 200 ms.
  static constexpr size_t kLongest = Mixer::kSampleRate / 5;
  std::array<DelayLine, 2> m_lines{DelayLine(kLongest), DelayLine(kLongest)};
  double m_phase = 0;
};

}  // namespace

AudioChorusFilter::AudioChorusFilter() { Init(std::make_shared<ChorusProcessor>(), kParameters); }

std::span<const AudioFilter::Parameter> AudioChorusFilter::Parameters() const {
  return kParameters;
}

}  // namespace lumo
