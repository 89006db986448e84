/*
 * Checks the MIDI reader in two ways: files made by other programs are compared line for line with
 * midicsv's own listing, and small files assembled byte by byte pin down single rules. Header,
 * Track and Bytes put such a file together; the BinaryContentFile constructor parses it, and
 * FailureOf turns what it throws into the cause. Listing and Expected bring both sides to one
 * notation, so they have to be changed together. The last test covers CombinedTrack, which can
 * also add a track to the file it is called on.
 */
#include "content/midi/binary_content_file.h"

#include <gmock/gmock.h>

#include "content/midi/midi_tools.h"
#include "engine/core/text.h"

namespace lumo {
namespace {

using namespace BinaryContentHelper;
using testing::ElementsAre;

std::string Be(uint32_t value, int bytes) {
  std::string out;
  // High byte first, as MIDI files store numbers: 480 in two bytes gives 0x01 0xE0. Bits above the
  // given width are dropped.
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  return out;
}

std::string Header(int format, int tracks, int division) {
  return "MThd" + Be(6, 4) + Be(format, 2) + Be(tracks, 2) + Be(division, 2);
}

std::string Track(std::string_view body) { return "MTrk" + Be(body.size(), 4) + std::string(body); }

std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int value : values) out.push_back(static_cast<char>(value));
  return out;
}

/// The cause of the read's failure, or "" if it succeeds.
std::string FailureOf(std::string_view data) {
  try {
    BinaryContentFile file(data);
  } catch (const MidiLoadError& error) {
    // The message is the same for these failures, so the tests tell them apart by cause.
    EXPECT_STREQ(error.what(), "Midi Failed to Load!");
    return error.cause;
  }
  return "";
}

/// Each event in the terms midicsv lists it: "track, tick, kind, values".
std::vector<std::string> Listing(const BinaryContentFile& file) {
  std::vector<std::string> lines;
  for (size_t t = 0; t < file.Tracks().size(); ++t) {
    for (const BinaryContentEventPtr& event : file.Tracks()[t].midiEvents) {
      const auto at = fmt::format("{}, {}, ", t + 1, event->deltaTimeFromStart);
      const int channel = event->channel;
      switch (event->midiChannelEvent) {
        case MidiChannelEvent::Note_On:
          lines.push_back(at + fmt::format("Note_on_c, {}, {}, {}", channel, event->parameter1,
                                           event->parameter2));
          break;
        case MidiChannelEvent::Note_Off:
          // Velocity is left out because a note can also be ended by a Note_on of velocity 0, and
          // Expected writes both ways alike.
          lines.push_back(at + fmt::format("Note_off_c, {}, {}", channel, event->parameter1));
          break;
        case MidiChannelEvent::Program_Change:
          lines.push_back(at + fmt::format("Program_c, {}, {}", channel, event->parameter1));
          break;
        case MidiChannelEvent::Controller:
          lines.push_back(at + fmt::format("Control_c, {}, {}, {}", channel, event->parameter1,
                                           event->parameter2));
          break;
        case MidiChannelEvent::Pitch_Bend:
          // The bend has 14 bits, the low seven in the first parameter: 9000 arrives as 40 and 70,
          // and 40 + 70 x 128 = 9000.
          lines.push_back(at + fmt::format("Pitch_bend_c, {}, {}", channel,
                                           event->parameter1 | (event->parameter2 << 7)));
          break;
        default:
          break;
      }
      if (event->midiMetaEvent == MidiMetaEvent::Tempo)
        lines.push_back(at + fmt::format("Tempo, {}", std::get<uint32_t>(event->Parameters[0])));
      if (event->midiMetaEvent == MidiMetaEvent::End_of_Track) lines.push_back(at + "End_track");
      if (event->midiMetaEvent == MidiMetaEvent::Sequence_Or_Track_Name)
        lines.push_back(at + "Title_t, \"" + std::get<std::string>(event->Parameters[1]) + "\"");
    }
  }
  return lines;
}

/// midicsv's lines of the same kinds, with every note-off written alike.
std::vector<std::string> Expected(const std::string& csv) {
  std::vector<std::string> lines;
  for (std::string_view line : text::Split(csv, '\n')) {
    std::vector<std::string> fields;
    for (std::string_view field : text::Split(line, ',')) fields.emplace_back(text::Trim(field));
    // Track 0 holds midicsv's header and end-of-file lines, which stand for no event, and a blank
    // last line has too few fields.
    if (fields.size() < 3 || fields[0] == "0") continue;
    const std::string at = fields[0] + ", " + fields[1] + ", ";
    const std::string& kind = fields[2];
    // Has to come before the next branch, which would take a Note_on of velocity 0 for a sounding
    // note. The test of the kind also guards fields[5], as other kinds can have fewer fields.
    if ((kind == "Note_on_c" && fields[5] == "0") || kind == "Note_off_c") {
      lines.push_back(at + "Note_off_c, " + fields[3] + ", " + fields[4]);
    } else if (kind == "Note_on_c" || kind == "Control_c") {
      lines.push_back(at + kind + ", " + fields[3] + ", " + fields[4] + ", " + fields[5]);
    } else if (kind == "Program_c" || kind == "Pitch_bend_c") {
      lines.push_back(at + kind + ", " + fields[3] + ", " + fields[4]);
    } else if (kind == "Tempo") {
      lines.push_back(at + "Tempo, " + fields[3]);
    } else if (kind == "End_track") {
      lines.push_back(at + "End_track");
    } else if (kind == "Title_t") {
      // Cut from the whole line at the quote, since splitting at commas would break up a title
      // that contains one.
      lines.push_back(at + "Title_t, " + std::string(text::Trim(line.substr(line.find('"')))));
    }
  }
  return lines;
}

constexpr std::string_view kTune = R"(X:1
T:Lantern Steps
M:4/4
L:1/8
Q:1/4=132
K:D
V:1 name="Lead"
%%MIDI program 73
d2 f2 a2 f2 | e2 c2 A4 | B2 d2 f2 d2 | c8 |
V:2 name="Bass"
%%MIDI program 33
D,4 A,,4 | E,4 A,,4 | B,,4 F,4 | A,8 |
)";

// Format 1 with a tempo map, a drum program and a pitch bend, then format 0 with every channel
// interleaved in one track.
constexpr std::string_view kFormat1Listing = R"(0, 0, Header, 1, 3, 96
1, 0, Start_track
1, 0, Title_t, "Tempo map"
1, 0, Tempo, 400000
1, 192, Tempo, 600000
1, 384, End_track
2, 0, Start_track
2, 0, Program_c, 0, 12
2, 0, Note_on_c, 0, 60, 100
2, 48, Pitch_bend_c, 0, 9000
2, 96, Note_off_c, 0, 60, 64
2, 96, Note_on_c, 0, 62, 90
2, 192, Note_on_c, 0, 62, 0
2, 200, End_track
3, 0, Start_track
3, 0, Program_c, 9, 25
3, 0, Note_on_c, 9, 36, 120
3, 96, Note_on_c, 9, 36, 0
3, 96, Control_c, 9, 7, 80
3, 120, End_track
0, 0, End_of_file
)";

constexpr std::string_view kFormat0Listing = R"(0, 0, Header, 0, 1, 480
1, 0, Start_track
1, 0, Tempo, 750000
1, 0, Note_on_c, 3, 70, 80
1, 0, Note_on_c, 5, 40, 70
1, 240, Note_off_c, 3, 70, 0
1, 480, Note_on_c, 5, 40, 0
1, 480, End_track
0, 0, End_of_file
)";

TEST(MidiReader, ListsWhatMidicsvListsForFilesOfOtherPrograms) {
  TempDir dir;
  const std::string fromAbc = MidiFromAbc(dir, kTune);
  const std::string format1 = MidiFromCsv(dir, kFormat1Listing);
  const std::string format0 = MidiFromCsv(dir, kFormat0Listing);
  for (const std::string* midi : {&fromAbc, &format1, &format0}) {
    ASSERT_FALSE(midi->empty());
    const BinaryContentFile file(*midi);
    const std::vector<std::string> expected = Expected(CsvFromMidi(dir, *midi));
    // Guards against two empty listings that agree. The format 0 file just reaches the bound: one
    // tempo, two notes on, two off and the end.
    EXPECT_GE(expected.size(), 6u);
    EXPECT_EQ(Listing(file), expected);
  }

  const BinaryContentFile abc(fromAbc);
  EXPECT_EQ(abc.MidiHeader().MidiFormat, MidiFormat::MultiTrack);
  EXPECT_EQ(abc.MidiHeader().deltaTicksPerQuarterNote, 480);
  const BinaryContentFile one(format1);
  ASSERT_EQ(one.Tracks().size(), 3u);
  EXPECT_EQ(one.Tracks()[0].trackName, "Tempo map");
  // The lists start with program 0, before a change is read. The third track plays on channel 9,
  // so its change to 25 goes to drumPrograms and programs stays at 0.
  EXPECT_THAT(one.Tracks()[1].programs, ElementsAre(0, 12));
  EXPECT_THAT(one.Tracks()[2].programs, ElementsAre(0));
  EXPECT_THAT(one.Tracks()[2].drumPrograms, ElementsAre(0, 25));
  // A Note_on of velocity 0 counts as well: 60, 62 and the 62 that ends the note make three.
  EXPECT_EQ(one.Tracks()[1].notesPlayed, 3u);
  EXPECT_EQ(one.Tracks()[1].totalTime, 200u);
  // Reading leaves the file's own tempo alone.
  EXPECT_EQ(one.MicroSecondsPerQuarterNote(), 500000u);
  EXPECT_EQ(BinaryContentFile(format0).MidiHeader().MidiFormat, MidiFormat::SingleTrack);
}

TEST(MidiReader, ReadsVariableLengthNumbers) {
  struct Case {
    std::string bytes;
    uint32_t value;
    uint16_t used;
  };
  // A byte carries seven bits, and a set top bit says that another follows: 0x81 0x00 is 1 x 128 +
  // 0 = 128. Four bytes reach 2^28 - 1, and a fifth is refused.
  for (const Case& c :
       {Case{Bytes({0x00}), 0, 1}, Case{Bytes({0x7F}), 127, 1}, Case{Bytes({0x81, 0x00}), 128, 2},
        Case{Bytes({0xFF, 0xFF, 0xFF, 0x7F}), (1u << 28) - 1, 4}}) {
    uint16_t used = 0;
    EXPECT_EQ(BinaryContentFile::ReadDeltaTime(c.bytes, 0, used), c.value);
    EXPECT_EQ(used, c.used);
  }
  uint16_t used = 0;
  // Called directly, ReadDeltaTime throws MidiFormatError; during the load of a file the same text
  // comes out as the cause of a MidiLoadError. The rethrow lets EXPECT_THROW see the type after
  // the message has been checked.
  EXPECT_THROW(
      {
        try {
          BinaryContentFile::ReadDeltaTime(Bytes({0x80, 0x80, 0x80, 0x80, 0x00}), 0, used);
        } catch (const MidiFormatError& error) {
          EXPECT_STREQ(error.what(), "Invalid Var Int");
          throw;
        }
      },
      MidiFormatError);
}

TEST(MidiReader, DecodesRunningStatusMetaEventsAndTheDivision) {
  // The second event has no status byte of its own: 0x60 is its delay of 96 ticks, and 0x3C 0x00
  // is read under the 0x92 before it, as note 60 with velocity 0 on channel 2, so it becomes a
  // Note_Off.
  const std::string body =
      Bytes({0x00, 0x92, 0x3C, 0x64, 0x60, 0x3C, 0x00,  // on, then off by running status
             0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,  // tempo
             0x00, 0xFF, 0x21, 0x01, 0x05,              // an unlisted meta, skipped
             0x00, 0xFF, 0x01, 0x81, 0x00}) +           // a text of 128 bytes
      std::string(128, 'x') +
      Bytes({0x00, 0xF0, 0x01, 0x02, 0xF7, 0x00, 0xFF, 0x2F, 0x00});
  const BinaryContentFile file(Header(0, 1, 0xE728) + Track(body));
  // The top bit of the division selects frames per second and is then taken off: 0xE728 - 0x8000 =
  // 0x6728. In 0x01E0 it is clear, and the whole value, 480, is ticks per quarter note.
  EXPECT_EQ(file.MidiHeader().TimeFormat, MidiTimeFormat::FamesPerSecond);
  EXPECT_EQ(file.MidiHeader().deltaTicksPerQuarterNote, 0x6728);

  const BinaryContentTrack& track = file.Tracks()[0];
  ASSERT_EQ(track.midiEvents.size(), 7u);
  const auto& on = *track.midiEvents[0];
  const auto& off = *track.midiEvents[1];
  EXPECT_EQ(on.midiChannelEvent, MidiChannelEvent::Note_On);
  EXPECT_EQ(off.midiChannelEvent, MidiChannelEvent::Note_Off);
  EXPECT_EQ(off.parameter1, 60);
  EXPECT_EQ(off.channel, 2);
  EXPECT_EQ(off.deltaTimeFromStart, 96u);
  EXPECT_EQ(track.notesPlayed, 2u);
  EXPECT_EQ(track.midiEvents[2]->midiMetaEvent, MidiMetaEvent::Tempo);
  EXPECT_EQ(std::get<uint32_t>(track.midiEvents[2]->Parameters[0]), 500000u);
  // The unlisted meta and the system exclusive data are not dropped: both leave an event of kind
  // None, which is why there are seven events.
  EXPECT_EQ(track.midiEvents[3]->midiMetaEvent, MidiMetaEvent::None);
  EXPECT_EQ(std::get<std::string>(track.midiEvents[4]->Parameters[1]).size(), 128u);
  EXPECT_EQ(track.midiEvents[5]->midiMetaEvent, MidiMetaEvent::None);
  EXPECT_EQ(track.midiEvents[6]->midiMetaEvent, MidiMetaEvent::End_of_Track);
  EXPECT_EQ(
      BinaryContentFile(Header(0, 1, 0x01E0) + Track("")).MidiHeader().deltaTicksPerQuarterNote,
      480);
}

TEST(MidiReader, FailsOnDamagedFilesWithoutReadingPastThem) {
  const std::string note = Bytes({0x00, 0x90, 0x3C, 0x64});
  struct Case {
    std::string data;
    std::string cause;
  };
  // Lengths and counts in a file are claims that the reader has to hold against the bytes at hand:
  // the last case announces 33554431 bytes of text and has one.
  for (const Case& c : {
           Case{"RIFF" + Header(0, 1, 96).substr(4), "Not a valid midi file ahihi!"},
           Case{Header(1, 2, 96) + Track(note) + "MTrx" + Be(0, 4), "Invalid track!"},
           // Thirty thousand tracks declared and one present.
           Case{Header(1, 30000, 96) + Track(note), "Invalid track!"},
           Case{Header(0, 1, 96) + Track(Bytes({0x00, 0x3C, 0x64})), "Event without a status"},
           Case{Header(0, 1, 96) + Track(Bytes({0x00, 0xF0, 0x01, 0x02})),
                "Unexpected end of data"},
           Case{Header(0, 1, 96) + Track(Bytes({0x80, 0x80, 0x80, 0x80, 0x00})), "Invalid Var Int"},
           // A text that claims far more bytes than there are.
           Case{Header(0, 1, 96) + Track(Bytes({0x00, 0xFF, 0x01, 0x8F, 0xFF, 0xFF, 0x7F, 0x41})),
                "Unexpected end of data"},
       }) {
    EXPECT_EQ(FailureOf(c.data), c.cause);
  }

  // A track that declares four gigabytes is read as far as its bytes go.
  const BinaryContentFile cut(Header(0, 1, 96) + "MTrk" + Be(0xFFFFFFFF, 4) + note);
  // The declared length is cut to the four bytes present, which make one event. The missing
  // End_of_Track is no failure either.
  ASSERT_EQ(cut.Tracks().size(), 1u);
  EXPECT_EQ(cut.Tracks()[0].midiEvents.size(), 1u);
  EXPECT_TRUE(BinaryContentFile(Header(1, 0, 96)).Tracks().empty());
}

TEST(MidiReader, MergesTracksInOrderOfTime) {
  const std::string first = Bytes({0x00, 0x90, 0x40, 0x50, 0x60, 0x80, 0x40, 0x00});
  const std::string second =
      Bytes({0x30, 0x91, 0x30, 0x50, 0x30, 0x81, 0x30, 0x00, 0x00, 0xC1, 0x05});
  BinaryContentFile file(Header(1, 2, 96) + Track(first) + Track(second));
  const auto& merged = file.CombinedTrack();
  ASSERT_TRUE(merged);
  // In the merged track sampleTime is the gap to the event before: the events at ticks 0, 48, 96,
  // 96 and 96 have gaps of 0, 48, 48, 0 and 0, which add up to the total of 96.
  std::vector<std::pair<uint32_t, uint8_t>> order;
  for (const auto& event : merged->midiEvents)
    order.emplace_back(event->sampleTime, event->channel);
  // At tick 96 both tracks have an event, and the first track's comes first.
  EXPECT_THAT(order, ElementsAre(std::pair{0u, 0}, std::pair{48u, 1}, std::pair{48u, 0},
                                 std::pair{0u, 1}, std::pair{0u, 1}));
  EXPECT_EQ(merged->totalTime, 96u);
  EXPECT_EQ(merged->notesPlayed, 2u);
  EXPECT_THAT(merged->programs, ElementsAre(0, 5));
  EXPECT_EQ(
      file.getAllMidiEventsofType(MidiChannelEvent::Note_On, MidiMetaEvent::None, false).size(),
      2u);

  BinaryContentFile single(Header(0, 1, 96) + Track(first));
  const auto& alone = single.CombinedTrack();
  // For a file with a single track, CombinedTrack adds a second one to the file, and the merged
  // events begin with a tempo. Its 571429 microseconds a quarter note are 60000000 / 105 rounded,
  // or 105 beats a minute.
  ASSERT_EQ(single.Tracks().size(), 2u);
  EXPECT_EQ(alone->midiEvents[0]->midiMetaEvent, MidiMetaEvent::Tempo);
  EXPECT_EQ(std::get<uint32_t>(alone->midiEvents[0]->Parameters[0]), 571429u);
  EXPECT_EQ(alone->midiEvents.size(), 4u);
}

}  // namespace
}  // namespace lumo
