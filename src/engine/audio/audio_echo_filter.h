// Repeats the sound after a delay, each repeat quieter by the decay ratio.
#pragma once

#include "engine/audio/audio_filter.h"

namespace lumo {

class AudioEchoFilter : public AudioFilter {
 public:
  /// The longest delay, in milliseconds.
  static constexpr float kMaxDelay = 5000;

  AudioEchoFilter();
  std::span<const Parameter> Parameters() const override;
};

}  // namespace lumo
