// A Standard MIDI File read from memory into tracks of timed events, which it can also merge into
// one track in order of time.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "content/midi/binary_content_track.h"

namespace lumo {

/// Every failure to read a file: "Midi Failed to Load!", with what went wrong in `cause`.
struct MidiLoadError : std::runtime_error {
  explicit MidiLoadError(std::string cause)
      : std::runtime_error("Midi Failed to Load!"), cause(std::move(cause)) {}
  std::string cause;
};

/// A fault found while reading; the constructor turns it into a MidiLoadError.
struct MidiFormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class BinaryContentFile {
 public:
  /// Throws MidiLoadError.
  explicit BinaryContentFile(std::string_view data);

  const std::vector<BinaryContentTrack>& Tracks() const { return tracks; }
  const BinaryContentHeader& MidiHeader() const { return mheader; }
  /// Merges the tracks on first use; empty for a file without tracks.
  const std::optional<BinaryContentTrack>& CombinedTrack();

  uint32_t MicroSecondsPerQuarterNote() const { return MPQN; }
  void SetMicroSecondsPerQuarterNote(uint32_t value);

  /// A file with a single track gets a tempo track in front of it, at 105 beats a minute.
  void CombineTracks();

  /// The events of both kinds given, from the merged track when there is one and the original
  /// order is not asked for, else from every track in turn.
  std::vector<BinaryContentEventPtr> getAllMidiEventsofType(
      BinaryContentHelper::MidiChannelEvent eventChannelType,
      BinaryContentHelper::MidiMetaEvent eventMetaType, bool isRequireOriginal) const;

  /// The variable-length number at `currentIndex` and the bytes it took. Throws MidiFormatError
  /// with "Invalid Var Int" for a fifth byte, or when the data ends first.
  static uint32_t ReadDeltaTime(std::string_view data, size_t currentIndex, uint16_t& numOfBytes);
  static uint8_t GetChannel(uint8_t status) { return status & 0x0F; }

  uint32_t BPM = 120;
  uint32_t MPQN = 500000;
  bool sequenceReadyFormat = false;

 private:
  void Read(std::string_view data);
  static BinaryContentTrack ReadTrack(std::string_view body);

  BinaryContentHeader mheader;
  std::vector<BinaryContentTrack> tracks;
  std::optional<BinaryContentTrack> combinedTrack;
};

}  // namespace lumo
