// Estimates the tempo of a whole clip from the rhythm of its loudness.
#pragma once

#include "engine/audio/audio_clip.h"

namespace lumo {

class TempoEstimator {
 public:
  /// Beats per minute, rounded; 0 when the clip has no steady beat to find. Any thread.
  static int Estimate(const AudioClip& clip);
};

}  // namespace lumo
