// A sample callback: one link in the chain that a source's sound passes through.
#pragma once

#include <span>

namespace lumo {

/// The audio thread shares it, and may still call it for a moment after it has been removed. So it
/// never points at its component: the two talk through atomics that the processor holds. It is
/// always destroyed on the main thread.
class AudioProcessor {
 public:
  virtual ~AudioProcessor() = default;

  /// Reads or rewrites one interleaved block, before the source's volume and mute apply. It runs
  /// whenever the source is enabled, on silence if nothing plays. It must not allocate, free, lock,
  /// log or do I/O.
  virtual void Process(std::span<float> samples, int channels) noexcept = 0;
};

}  // namespace lumo
