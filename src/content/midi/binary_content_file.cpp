/*
 * Parses MIDI bytes into tracks of shared events and can merge those tracks into one ordered by
 * absolute tick. The constructor runs Read, which checks the header and passes the body of each
 * track chunk to ReadTrack; that walks it with a Cursor and leaves the message bodies to ReadMeta
 * and ReadChannel. Faults travel up as exceptions, so a file is either read whole or not
 * constructed. Merging happens later, on demand, and works on the same event objects the tracks
 * hold: it rewrites their sampleTime and may insert a track, so indexes into the tracks should be
 * taken after it.
 */
#include "content/midi/binary_content_file.h"

#include <algorithm>
#include <map>

namespace lumo {

using namespace BinaryContentHelper;

namespace {

/// Reads forward through bytes that may end at any point; nothing is read past them.
class Cursor {
 public:
  Cursor(std::string_view data, size_t position = 0) : m_data(data), m_position(position) {}

  size_t Position() const { return m_position; }
  bool AtEnd() const { return m_position >= m_data.size(); }
  // The end check comes first because the subtraction is unsigned and would wrap for a start
  // position past the data.
  size_t Left() const { return AtEnd() ? 0 : m_data.size() - m_position; }

  uint8_t Peek() const {
    Need(1);
    return static_cast<uint8_t>(m_data[m_position]);
  }
  uint8_t Byte() {
    const uint8_t value = Peek();
    ++m_position;
    return value;
  }
  // Checks for the whole number before consuming any of it. The bytes 07 A1 20 give 7 * 65536 +
  // 41248 = 500000. More than four bytes would push the first ones out of the result.
  uint32_t BigEndian(int bytes) {
    Need(bytes);
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = (value << 8) | Byte();
    return value;
  }
  // The result is a view into the caller's buffer, not a copy. Checking first matters because
  // substr would quietly return a shorter piece.
  std::string_view Take(size_t count) {
    Need(count);
    const std::string_view piece = m_data.substr(m_position, count);
    m_position += count;
    return piece;
  }
  // The position moves only once the number has been read in full; a failed read throws and leaves
  // it where it was.
  uint32_t VarInt() {
    uint16_t used = 0;
    const uint32_t value = BinaryContentFile::ReadDeltaTime(m_data, m_position, used);
    m_position += used;
    return value;
  }

 private:
  void Need(size_t count) const {
    if (count > Left()) throw MidiFormatError("Unexpected end of data");
  }

  std::string_view m_data;
  size_t m_position;
};

std::vector<uint8_t> Bytes(std::string_view piece) { return {piece.begin(), piece.end()}; }

// Keeps the order of first appearance. The linear search stays cheap because a list of distinct
// bytes can't exceed 256 entries.
void AddOnce(std::vector<uint8_t>& list, uint8_t value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

/// Reads the body of a meta event into `event`, the type byte and length included.
void ReadMeta(Cursor& in, BinaryContentEvent& event, BinaryContentTrack& track) {
  const uint8_t type = in.Byte();
  const uint32_t length = in.VarInt();
  // Keeps the low eight bits only, so a length of 300 becomes 44; the events that use it also
  // store the full length in Parameters[0].
  const auto byteLength = static_cast<uint8_t>(length);
  // Calling this consumes the text, so a case may call it only once. Apart from the tempo, every
  // case takes exactly `length` bytes, the unused ones too, because the next event's delta time
  // starts right after them.
  auto text = [&] { return std::string(in.Take(length)); };
  switch (type) {
    case 0x00:
      event.midiMetaEvent = MidiMetaEvent::Sequence_Number;
      in.Take(length);
      break;
    case 0x01:
    case 0x02:
    case 0x03: {
      event.midiMetaEvent = type == 0x01   ? MidiMetaEvent::Text_Event
                            : type == 0x02 ? MidiMetaEvent::Copyright_Notice
                                           : MidiMetaEvent::Sequence_Or_Track_Name;
      event.parameter1 = byteLength;
      event.Parameters[0] = length;
      std::string value = text();
      // The copy for the track has to come before the move below empties `value`. A later name
      // event replaces an earlier one.
      if (type == 0x03) track.trackName = value;
      event.Parameters[1] = std::move(value);
      break;
    }
    case 0x04:
      event.midiMetaEvent = MidiMetaEvent::Instrument_Name;
      event.Parameters[0] = text();
      break;
    case 0x05:
      event.midiMetaEvent = MidiMetaEvent::Lyric_Text;
      // The track keeps only its latest lyric, while each event keeps its own text. Markers work
      // the same way.
      track.lyricText = text();
      event.Parameters[0] = *track.lyricText;
      break;
    case 0x06:
      event.midiMetaEvent = MidiMetaEvent::Marker_Text;
      track.markerText = text();
      event.Parameters[0] = *track.markerText;
      break;
    case 0x07:
      event.midiMetaEvent = MidiMetaEvent::Cue_Point;
      event.Parameters[0] = text();
      break;
    case 0x20: {
      event.midiMetaEvent = MidiMetaEvent::Midi_Channel_Prefix_Assignment;
      event.parameter1 = byteLength;
      event.Parameters[0] = length;
      const std::string_view data = in.Take(length);
      // With no data, slot 1 stays std::monostate, so a reader can tell a missing channel from
      // channel 0.
      if (!data.empty()) event.Parameters[1] = uint32_t(static_cast<uint8_t>(data[0]));
      break;
    }
    case 0x2F:
      event.midiMetaEvent = MidiMetaEvent::End_of_Track;
      // This does not end the track: ReadTrack goes on until the chunk's bytes are used up.
      in.Take(length);
      break;
    case 0x51:
      // Always three bytes of microseconds per quarter note, whatever the length says.
      event.midiMetaEvent = MidiMetaEvent::Tempo;
      event.Parameters[0] = in.BigEndian(3);
      event.Parameters[4] = length;
      break;
    case 0x54:
    case 0x58:
    case 0x59: {
      event.midiMetaEvent = type == 0x54   ? MidiMetaEvent::Smpte_Offset
                            : type == 0x58 ? MidiMetaEvent::Time_Signature
                                           : MidiMetaEvent::Key_Signature;
      const std::string_view data = in.Take(length);
      // Stores up to four bytes, one per slot; further ones are consumed but dropped, and slots
      // without a byte stay empty. A time signature of 04 02 18 08 becomes 4, 2, 24, 8.
      for (size_t i = 0; i < std::min<size_t>(4, data.size()); ++i)
        event.Parameters[i] = uint32_t(static_cast<uint8_t>(data[i]));
      break;
    }
    case 0x7F:
      event.midiMetaEvent = MidiMetaEvent::Sequencer_Specific_Event;
      event.Parameters[4] = length;
      event.Parameters[0] = Bytes(in.Take(length));
      break;
    default:
      // The event still enters the track with both kinds None, so its delta time is not lost to
      // the events after it. isChannelEvent() is true for it, which is why callers must also look
      // at the channel kind.
      in.Take(length);
      break;
  }
}

/// Reads a channel message's data bytes; `status` is the one in force.
void ReadChannel(Cursor& in, uint8_t status, BinaryContentEvent& event, BinaryContentTrack& track,
                 std::vector<uint8_t>& programs, std::vector<uint8_t>& drumPrograms) {
  const uint8_t channel = BinaryContentFile::GetChannel(status);
  event.channel = channel;
  event.Parameters[0] = uint32_t(channel);
  // Reads the two data bytes in file order. With `named` false they are found only in parameter1
  // and parameter2, and slots 1 and 2 stay empty.
  auto two = [&](MidiChannelEvent kind, bool named) {
    event.midiChannelEvent = kind;
    event.parameter1 = in.Byte();
    event.parameter2 = in.Byte();
    if (named) {
      event.Parameters[1] = uint32_t(event.parameter1);
      event.Parameters[2] = uint32_t(event.parameter2);
    }
  };
  // The high half of the status is the kind and the low half the channel: 0x93 is a note-on for
  // channel 3. No default is needed, since ReadTrack passes only 0x80 to 0xEF.
  switch (status & 0xF0) {
    case 0x80:
      two(MidiChannelEvent::Note_Off, true);
      break;
    case 0x90:
      two(MidiChannelEvent::Note_On, true);
      // MIDI lets a note-on of velocity 0 stand for a note-off. Turning it into one here lets note
      // pairing look for a single kind of ending.
      if (event.parameter2 == 0) event.midiChannelEvent = MidiChannelEvent::Note_Off;
      ++track.notesPlayed;
      break;
    case 0xA0:
      two(MidiChannelEvent::Note_Aftertouch, false);
      break;
    case 0xB0:
      two(MidiChannelEvent::Controller, true);
      break;
    case 0xC0:
      event.midiChannelEvent = MidiChannelEvent::Program_Change;
      event.parameter1 = in.Byte();
      event.Parameters[1] = uint32_t(event.parameter1);
      AddOnce(channel == 9 ? drumPrograms : programs, event.parameter1);
      break;
    case 0xD0:
      event.midiChannelEvent = MidiChannelEvent::Channel_Aftertouch;
      event.parameter1 = in.Byte();
      break;
    case 0xE0:
      two(MidiChannelEvent::Pitch_Bend, false);
      break;
  }
}

}  // namespace

void BinaryContentHeader::setMidiFormat(int format) {
  // The cast relies on the enumerators standing in the order of the file's format numbers, 0 to 2.
  if (format >= 0 && format <= 2) MidiFormat = static_cast<BinaryContentHelper::MidiFormat>(format);
}

BinaryContentFile::BinaryContentFile(std::string_view data) {
  // Catches std::exception rather than MidiFormatError alone, so a failed allocation also reaches
  // the caller as MidiLoadError.
  try {
    Read(data);
  } catch (const std::exception& failure) {
    throw MidiLoadError(failure.what());
  }
}

// Each byte adds seven bits, and its high bit says that another follows: 83 60 gives 3 * 128 + 96
// = 480. Four bytes reach at most 268435455, so the value can't overflow. `numOfBytes` is written
// only on success.
uint32_t BinaryContentFile::ReadDeltaTime(std::string_view data, size_t currentIndex,
                                          uint16_t& numOfBytes) {
  uint32_t value = 0;
  for (uint16_t i = 0; i < 4; ++i) {
    if (currentIndex + i >= data.size()) throw MidiFormatError("Unexpected end of data");
    const auto byte = static_cast<uint8_t>(data[currentIndex + i]);
    value = (value << 7) | (byte & 0x7F);
    if (!(byte & 0x80)) {
      numOfBytes = i + 1;
      return value;
    }
  }
  throw MidiFormatError("Invalid Var Int");
}

void BinaryContentFile::SetMicroSecondsPerQuarterNote(uint32_t value) {
  MPQN = value;
  // Whole division, so 500000 gives 120 but 571429 gives 104. The test for 0 avoids a division by
  // zero.
  BPM = value == 0 ? 0 : 60000000 / value;
}

void BinaryContentFile::Read(std::string_view data) {
  Cursor in(data);
  // On data shorter than four bytes substr returns what there is, so the comparison fails and this
  // message is used.
  if (data.substr(0, 4) != "MThd") throw MidiFormatError("Not a valid midi file ahihi!");
  in.Take(4);
  in.BigEndian(4);  // The header is taken to be six bytes, whatever its length says.
  mheader.setMidiFormat(static_cast<int>(in.BigEndian(2)));
  const auto trackCount = static_cast<int16_t>(in.BigEndian(2));
  const auto division = static_cast<int16_t>(in.BigEndian(2));
  // The top bit only selects the time format and is masked off here: 0x01E0 gives 480 ticks per
  // quarter note.
  mheader.deltaTicksPerQuarterNote = division & 0x7FFF;
  mheader.TimeFormat =
      (division & 0x8000) ? MidiTimeFormat::FamesPerSecond : MidiTimeFormat::TicksPerBeat;
  if (trackCount < 1) return;

  // A track chunk takes at least eight bytes, so a declared count never outgrows the data.
  tracks.reserve(std::min<size_t>(trackCount, in.Left() / 8));
  for (int i = 0; i < trackCount; ++i) {
    // Fewer chunks than declared, or a chunk of another kind between the tracks, makes the whole
    // file fail; nothing is skipped.
    if (in.Left() < 4 || data.substr(in.Position(), 4) != "MTrk")
      throw MidiFormatError("Invalid track!");
    in.Take(4);
    const uint32_t length = in.BigEndian(4);
    // A chunk shorter than it says is read as far as its data goes.
    tracks.push_back(ReadTrack(in.Take(std::min<size_t>(length, in.Left()))));
  }
}

// `body` is a single chunk, so a damaged message can't read on into the next track. The status in
// force starts anew with each call.
BinaryContentTrack BinaryContentFile::ReadTrack(std::string_view body) {
  BinaryContentTrack track;
  // Both lists start with program 0, so AddOnce won't add a second 0 when a change to it is read.
  std::vector<uint8_t> programs{0};
  std::vector<uint8_t> drumPrograms{0};
  Cursor in(body);
  // Summed in 64 bits, since many 32-bit deltas together could wrap.
  uint64_t fromStart = 0;
  int status = -1;
  while (!in.AtEnd()) {
    auto event = std::make_shared<BinaryContentEvent>();
    const uint32_t delta = in.VarInt();
    fromStart += delta;
    event->sampleTime = event->deltaTime = delta;
    event->deltaTimeFromStart = fromStart;

    // A byte below 0x80 is left unread, as it is the first data byte of another message under the
    // previous status. After 90 3C 64, the bytes 60 3C 00 mean: 96 ticks later, note 60 with
    // velocity 0, again as a note-on.
    if (in.Peek() >= 0x80) {
      status = in.Byte();
    } else if (status < 0) {
      throw MidiFormatError("Event without a status");
    }
    if (status == 0xFF) {
      ReadMeta(in, *event, track);
    } else if (status >= 0xF0) {
      // System exclusive: everything up to and including the end byte, which a status 0xF7 is.
      if (status != 0xF7) {
        while (in.Byte() != 0xF7) {
        }
      }
    } else {
      ReadChannel(in, static_cast<uint8_t>(status), *event, track, programs, drumPrograms);
    }
    track.totalTime += event->sampleTime;
    track.midiEvents.push_back(std::move(event));
  }
  track.programs = std::move(programs);
  track.drumPrograms = std::move(drumPrograms);
  return track;
}

const std::optional<BinaryContentTrack>& BinaryContentFile::CombinedTrack() {
  if (!combinedTrack) CombineTracks();
  return combinedTrack;
}

void BinaryContentFile::CombineTracks() {
  // Returning when a merge exists keeps the tempo track from being inserted twice and sampleTime
  // from being rewritten.
  if (tracks.empty() || combinedTrack) return;
  if (tracks.size() == 1) {
    BinaryContentTrack tempo;
    auto set = std::make_shared<BinaryContentEvent>();
    set->midiMetaEvent = MidiMetaEvent::Tempo;
    // The slot must hold a uint32_t, because tempo readers fetch it with std::get<uint32_t>. Both
    // added events keep tick 0 and, with their track in front, come before the song's own events
    // at that tick.
    set->Parameters[0] = uint32_t(571429);
    set->Parameters[4] = uint32_t(0);
    auto end = std::make_shared<BinaryContentEvent>();
    end->midiMetaEvent = MidiMetaEvent::End_of_Track;
    tempo.midiEvents = {set, end};
    tracks.insert(tracks.begin(), std::move(tempo));
  }

  BinaryContentTrack combined;
  combined.programs.clear();
  combined.drumPrograms.clear();
  // The map sorts by tick, and each vector keeps track order and then file order, so simultaneous
  // events stay in a fixed sequence.
  std::map<uint64_t, std::vector<BinaryContentEventPtr>> byTick;
  for (const BinaryContentTrack& track : tracks) {
    for (uint8_t program : track.programs) AddOnce(combined.programs, program);
    for (uint8_t program : track.drumPrograms) AddOnce(combined.drumPrograms, program);
    combined.notesPlayed += track.notesPlayed;
    for (const BinaryContentEventPtr& event : track.midiEvents)
      byTick[event->deltaTimeFromStart].push_back(event);
  }
  uint64_t previous = 0;
  for (auto& [tick, events] : byTick) {
    for (const BinaryContentEventPtr& event : events) {
      // Ticks of 0, 480, 480 and 720 give sample times of 0, 480, 0 and 240. The tracks see the
      // new values too, as they share these events; deltaTime keeps the value read.
      event->sampleTime = static_cast<uint32_t>(tick - previous);
      combined.totalTime += event->sampleTime;
      previous = tick;
      combined.midiEvents.push_back(event);
    }
  }
  combinedTrack = std::move(combined);
}

std::vector<BinaryContentEventPtr> BinaryContentFile::getAllMidiEventsofType(
    MidiChannelEvent eventChannelType, MidiMetaEvent eventMetaType, bool isRequireOriginal) const {
  // Both kinds must match, so note-ons are found by passing None as the meta kind. This never
  // triggers a merge: before one, the tracks are searched whatever the flag says.
  std::vector<BinaryContentEventPtr> found;
  auto collect = [&](const BinaryContentTrack& track) {
    for (const BinaryContentEventPtr& event : track.midiEvents)
      if (event->midiChannelEvent == eventChannelType && event->midiMetaEvent == eventMetaType)
        found.push_back(event);
  };
  if (combinedTrack && !isRequireOriginal) {
    collect(*combinedTrack);
  } else {
    for (const BinaryContentTrack& track : tracks) collect(track);
  }
  return found;
}

}  // namespace lumo
