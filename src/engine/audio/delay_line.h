// A ring of past samples for one channel, read at a fractional distance back.
#pragma once

#include <cmath>
#include <vector>

namespace lumo {

class DelayLine {
 public:
  /// Allocates, so it is made on the main thread.
  explicit DelayLine(size_t longest) : m_ring(longest + 2) {}

  void Push(float sample) {
    m_ring[m_head] = sample;
    m_head = (m_head + 1) % m_ring.size();
  }
  /// The sample pushed `distance` pushes ago (1 is the last one), between samples by a straight
  /// line. Held to the ring's length.
  float Read(double distance) const {
    distance = std::fmin(std::fmax(distance, 1.0), static_cast<double>(m_ring.size() - 1));
    const auto whole = static_cast<size_t>(distance);
    const auto part = static_cast<float>(distance - static_cast<double>(whole));
    const float a = At(whole);
    return part == 0 ? a : a + (At(whole + 1) - a) * part;
  }

 private:
  float At(size_t back) const { return m_ring[(m_head + m_ring.size() - back) % m_ring.size()]; }

  std::vector<float> m_ring;
  size_t m_head = 0;
};

}  // namespace lumo
