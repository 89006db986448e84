// Reads a clip at any rate, as stereo at the mixer's sample rate.
#pragma once

#include <memory>
#include <span>

#include "engine/audio/audio_clip.h"

namespace lumo {

struct Playhead {
  AudioClipPtr clip;
  /// In frames of the clip.
  double position = 0;
  float gain = 1;
  bool playing = false;

  /// Adds the next frames to `block`. At the end of the clip it loops, or rewinds and stops.
  void AddTo(std::span<float> block, float pitch, bool looping);
};

}  // namespace lumo
