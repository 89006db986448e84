// The last few milliseconds of the mixed output, kept where the main thread can read them.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <span>

namespace lumo {

/// The audio thread writes the first channel of every block it mixes; the main thread reads a
/// copy whenever it likes. Samples are single atomics, so a read that overlaps a write mixes two
/// neighbouring blocks: harmless for what it is for, drawing the music.
class OutputHistory {
 public:
  static constexpr int kFrames = 128;

  /// Audio thread. Never allocates or waits.
  void Write(std::span<const float> interleaved, int channels) noexcept;
  /// Oldest first. Any thread.
  void Read(std::span<float, kFrames> out) const;

 private:
  std::array<std::atomic<float>, kFrames> m_samples{};
  std::atomic<uint32_t> m_next = 0;
};

}  // namespace lumo
