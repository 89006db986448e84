// Places the sound in a room: early reflections, then a dense tail that dies away over the decay
// time. Levels are in millibels (hundredths of a decibel), times in seconds.
#pragma once

#include "engine/audio/audio_filter.h"

namespace lumo {

/// Rooms that set every parameter at once; `User` keeps the values as they are set.
enum class AudioReverbPreset {
  Off = 0,
  Generic = 1,
  Room = 3,
  Auditorium = 7,
  Concerthall = 8,
  Cave = 9,
  Arena = 10,
  Hangar = 11,
  User = 27,
};

class AudioReverbFilter : public AudioFilter {
 public:
  AudioReverbFilter();
  std::span<const Parameter> Parameters() const override;

  AudioReverbPreset Preset() const;

 private:
  /// A preset sets the room's values; setting any single value makes the preset `User`.
  void Changed(size_t index) override;
};

}  // namespace lumo
