#include "engine/audio/listener_spectrum.h"

#include <cmath>

#include <kiss_fftr.h>

#include "engine/audio/mixer.h"

namespace lumo {

struct ListenerSpectrum::Plan {
  kiss_fftr_cfg config = kiss_fftr_alloc(OutputHistory::kFrames, 0, nullptr, nullptr);
  std::array<float, OutputHistory::kFrames> samples{};
  std::array<kiss_fft_cpx, kBands + 1> bins{};
  ~Plan() { kiss_fftr_free(config); }
};

ListenerSpectrum::ListenerSpectrum() : m_plan(std::make_unique<Plan>()) {}
ListenerSpectrum::~ListenerSpectrum() = default;

void ListenerSpectrum::Read(Bands& bands) {
  Mixer::Current().History().Read(m_plan->samples);
  kiss_fftr(m_plan->config, m_plan->samples.data(), m_plan->bins.data());
  // A bin holds the amplitude times half the window; band 0 has no mirror image, so it holds it
  // times the whole window.
  constexpr float kHalf = OutputHistory::kFrames / 2.0f;
  for (int i = 0; i < kBands; ++i) {
    const kiss_fft_cpx bin = m_plan->bins[static_cast<size_t>(i)];
    bands[static_cast<size_t>(i)] = std::hypot(bin.r, bin.i) / (i == 0 ? 2 * kHalf : kHalf);
  }
}

float ListenerSpectrum::BandHertz(int band) {
  return static_cast<float>(band) * Mixer::kSampleRate / OutputHistory::kFrames;
}

}  // namespace lumo
