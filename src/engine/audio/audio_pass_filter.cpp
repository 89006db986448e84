/*
 * Runs every sample through a second-order section that is designed again only when the cutoff or
 * resonance differs from the last block's. Both tables keep the cutoff at index 0 and the
 * resonance at 1, as Process expects.
 */
#include "engine/audio/audio_pass_filter.h"

#include "engine/audio/mixer.h"

namespace lumo {

namespace {

constexpr AudioFilter::Parameter kLowPass[] = {
    {"cutoffFrequency", 10, 22000, 5000},
    {"lowpassResonanceQ", 1, 10, 1},
};
constexpr AudioFilter::Parameter kHighPass[] = {
    {"cutoffFrequency", 10, 22000, 5000},
    {"highpassResonanceQ", 1, 10, 1},
};

class PassProcessor : public AudioFilterProcessor {
 public:
  explicit PassProcessor(Biquad::Kind kind) : AudioFilterProcessor(2), m_kind(kind) {}

  void Process(std::span<float> samples, int channels) noexcept override {
    const float cutoff = Value(0);
    const float q = Value(1);
    if (cutoff != m_cutoff || q != m_q) {
      m_cutoff = cutoff;
      m_q = q;
      m_section.Design(m_kind, cutoff, q, Mixer::kSampleRate);
    }
    for (size_t i = 0; i < samples.size(); ++i)
      samples[i] = m_section.Run(samples[i], static_cast<int>(i % channels) & 1);
  }

 private:
  Biquad::Kind m_kind;
  Biquad m_section;
  // Below both parameters' ranges, so the first block always designs the section.
  float m_cutoff = -1;
  float m_q = -1;
};

}  // namespace

// Picks the table by kind, because a virtual call to Parameters would not reach the subclass from
// this constructor.
AudioPassFilter::AudioPassFilter(Biquad::Kind kind) {
  Init(std::make_shared<PassProcessor>(kind),
       kind == Biquad::Kind::LowPass ? std::span(kLowPass) : std::span(kHighPass));
}

std::span<const AudioFilter::Parameter> AudioLowPassFilter::Parameters() const { return kLowPass; }
std::span<const AudioFilter::Parameter> AudioHighPassFilter::Parameters() const {
  return kHighPass;
}

}  // namespace lumo
