#include "engine/audio/audio_distortion_filter.h"

#include <cmath>

namespace lumo {

namespace {

constexpr AudioFilter::Parameter kParameters[] = {{"distortionLevel", 0, 1, 0.5f}};

class DistortionProcessor : public AudioFilterProcessor {
 public:
  DistortionProcessor() : AudioFilterProcessor(1) {}

  void Process(std::span<float> samples, int /*channels*/) noexcept override {
    // y = (1 + k) x / (1 + k |x|) keeps -1..1 in range and 0 clean, and nears a square as k grows.
    const float level = std::fmin(Value(0), 0.99f);
    const float k = 2 * level / (1 - level);
    if (k == 0) return;
    for (float& x : samples) x = (1 + k) * x / (1 + k * std::fabs(x));
  }
};

}  // namespace

AudioDistortionFilter::AudioDistortionFilter() {
  Init(std::make_shared<DistortionProcessor>(), kParameters);
}

std::span<const AudioFilter::Parameter> AudioDistortionFilter::Parameters() const {
  return kParameters;
}

}  // namespace lumo
