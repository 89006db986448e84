// Changes the pitch of a stereo stream without changing its speed.
#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace lumo {

/// Two taps slide along a short delay line, each fading out before it has to jump back.
class PitchShifter {
 public:
  /// A factor of 1 leaves the block as it is, undelayed.
  void Process(std::span<float> block, float factor);

 private:
  static constexpr size_t kWindowFrames = 2048;

  float Tap(double phase, size_t channel) const;

  std::array<std::array<float, 2>, kWindowFrames> m_history{};
  size_t m_newest = 0;
  double m_phase = 0;
  bool m_engaged = false;
};

}  // namespace lumo
