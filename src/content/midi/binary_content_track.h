// One track of a MIDI file, or all tracks merged into one in order of time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/midi/binary_content_event.h"

namespace lumo {

struct BinaryContentTrack {
  /// Note-ons, those of velocity 0 included.
  uint32_t notesPlayed = 0;
  uint64_t totalTime = 0;
  /// 0, then each program changed to on channels other than the drums', once.
  std::vector<uint8_t> programs{0};
  /// 0, then the programs changed to on the drum channel, 9.
  std::vector<uint8_t> drumPrograms{0};
  std::vector<BinaryContentEventPtr> midiEvents;
  std::optional<std::string> trackName;
  std::optional<std::string> lyricText;
  std::optional<std::string> markerText;
};

struct BinaryContentHeader {
  /// Keeps the format it had for any value but 0, 1 or 2.
  void setMidiFormat(int format);

  int32_t deltaTicksPerQuarterNote = 0;
  BinaryContentHelper::MidiFormat MidiFormat = BinaryContentHelper::MidiFormat::SingleTrack;
  BinaryContentHelper::MidiTimeFormat TimeFormat =
      BinaryContentHelper::MidiTimeFormat::TicksPerBeat;
};

}  // namespace lumo
