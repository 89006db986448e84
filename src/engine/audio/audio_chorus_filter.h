// Thickens the sound with three copies whose delays swing slowly about a centre.
#pragma once

#include "engine/audio/audio_filter.h"

namespace lumo {

class AudioChorusFilter : public AudioFilter {
 public:
  AudioChorusFilter();
  std::span<const Parameter> Parameters() const override;
};

}  // namespace lumo
