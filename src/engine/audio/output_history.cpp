/*
 * Keeps the first channel in a ring: Write publishes its count after the samples, and Read starts
 * at that count, the oldest slot.
 */
#include "engine/audio/output_history.h"

namespace lumo {

void OutputHistory::Write(std::span<const float> interleaved, int channels) noexcept {
  uint32_t next = m_next.load(std::memory_order_relaxed);
  for (size_t i = 0; i < interleaved.size(); i += static_cast<size_t>(channels)) {
    // The count may wrap past 32 bits, since 128 divides 2^32.
    m_samples[next % kFrames].store(interleaved[i], std::memory_order_relaxed);
    ++next;
  }
  m_next.store(next, std::memory_order_release);
}

void OutputHistory::Read(std::span<float, kFrames> out) const {
  const uint32_t next = m_next.load(std::memory_order_acquire);
  for (int i = 0; i < kFrames; ++i) {
    out[i] = m_samples[(next + static_cast<uint32_t>(i)) % kFrames].load(std::memory_order_relaxed);
  }
}

}  // namespace lumo
