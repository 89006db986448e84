// The kinds of event, file layout and timing that a song's MIDI content can declare.
#pragma once

#include <cstdint>

namespace lumo::BinaryContentHelper {

enum class MidiChannelEvent : uint8_t {
  None,
  Note_On,
  Note_Off,
  Note_Aftertouch,
  Controller,
  Program_Change,
  Channel_Aftertouch,
  Pitch_Bend,
  Unknown
};

enum class MidiMetaEvent : uint8_t {
  None,
  Sequence_Number,
  Text_Event,
  Copyright_Notice,
  Sequence_Or_Track_Name,
  Instrument_Name,
  Lyric_Text,
  Marker_Text,
  Cue_Point,
  Midi_Channel_Prefix_Assignment,
  End_of_Track,
  Tempo,
  Smpte_Offset,
  Time_Signature,
  Key_Signature,
  Sequencer_Specific_Event,
  Unknown
};

enum class MidiFormat : uint8_t { SingleTrack, MultiTrack, MultiSong };

enum class MidiTimeFormat : uint8_t { TicksPerBeat, FamesPerSecond };

}  // namespace lumo::BinaryContentHelper
