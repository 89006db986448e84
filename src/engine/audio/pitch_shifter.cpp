/*
 * Shifts pitch by reading a ring of recent stereo frames at a moving delay. Process stores each
 * frame, moves the phase and writes back the sum of two taps half a window apart, whose gains add
 * up to 1.
 */
#include "engine/audio/pitch_shifter.h"

#include <cmath>
#include <utility>

namespace lumo {

void PitchShifter::Process(std::span<float> block, float factor) {
  const bool wasEngaged = std::exchange(m_engaged, factor != 1);
  if (!m_engaged) return;
  if (!wasEngaged) m_history = {};

  for (size_t i = 0; i < block.size(); i += 2) {
    m_newest = (m_newest + 1) % kWindowFrames;
    m_history[m_newest] = {block[i], block[i + 1]};
    // At factor 2 the delay shrinks by one frame per frame, so a tap advances by two.
    m_phase += (1.0 - factor) / kWindowFrames;
    m_phase -= std::floor(m_phase);
    const double opposite = m_phase < 0.5 ? m_phase + 0.5 : m_phase - 0.5;
    for (size_t channel = 0; channel < 2; ++channel) {
      block[i + channel] = Tap(m_phase, channel) + Tap(opposite, channel);
    }
  }
}

float PitchShifter::Tap(double phase, size_t channel) const {
  // Phase 0.25 reads 512 frames behind the newest, at gain 0.5.
  const double position = static_cast<double>(m_newest) + (1 - phase) * kWindowFrames;
  const auto frame = static_cast<size_t>(position);
  const float sample = std::lerp(m_history[frame % kWindowFrames][channel],
                                 m_history[(frame + 1) % kWindowFrames][channel],
                                 static_cast<float>(position - static_cast<double>(frame)));
  return sample * static_cast<float>(1 - std::abs(2 * phase - 1));
}

}  // namespace lumo
