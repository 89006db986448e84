/*
 * Checks the note generator by feeding it MIDI bytes and comparing its notes and errors with
 * values worked out separately. Small byte-built files go straight in through Generate, while
 * encrypted ones go through Load, which decrypts before parsing. The openssl, abc2midi and midicsv
 * commands supply a second opinion that shares no code with the generator. Pass phrase and salt
 * travel through the settings, so the fixture must set them before a load, and the encrypting
 * helper must use the same pair. The last test leaves the fixture out in order to run on the
 * shipped settings.
 */
#include "content/midi/content_note_generator.h"

#include <gmock/gmock.h>

#include "content/midi/midi_tools.h"
#include "content/midi/sample_read_contents.h"
#include "engine/core/text.h"
#include "engine/io/paths.h"
#include "engine/io/settings.h"
#include "support/bare_scene.h"
#include "support/log_capture.h"
#include "support/step_until.h"

namespace lumo::SongContent {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

// EncryptWithOpenssl puts this between single quotes in a shell command, so it must not contain a
// single quote itself.
constexpr std::string_view kPass = "Tide&Lantern*Chorus_88";
constexpr std::string_view kSaltHex = "0f1e2d3c4b5a6978";

// Holds which callback ran. An unset optional means its callback was not called, which keeps an
// empty note list distinct from a failure.
struct Generated {
  std::optional<std::vector<NoteData>> notes;
  std::optional<std::string> error;
};

// The callbacks write to a local by reference and the result is read straight after the call, so
// this relies on them running before GenerateNotes returns.
Generated Generate(std::string_view midi, Difficulty difficulty) {
  Generated out;
  ContentNoteGenerator().GenerateNotes(
      midi, difficulty, {}, [&](const std::vector<NoteData>& notes) { out.notes = notes; },
      [&](const std::string& error) { out.error = error; });
  return out;
}

Generated Load(std::string_view encrypted, Difficulty difficulty) {
  Generated out;
  NoteGeneration::LoadFileContent(
      encrypted, difficulty, [&](const std::vector<NoteData>& notes) { out.notes = notes; },
      [&](const std::string& error) { out.error = error; });
  return out;
}

/// What the openssl command makes of `plain` under the test's pass phrase and salt.
std::string EncryptWithOpenssl(const TempDir& dir, std::string_view plain) {
  const auto in = dir.Write("plain.bin", plain);
  // od prints bytes as spaced hex over several lines; tr joins them into one word that can stand
  // as a command argument.
  const std::string hex = "od -An -v -tx1 | tr -d ' \\n'";
  // The key derivation takes the SHA-256 digest of the pass phrase as its password, not the phrase
  // itself: 32 bytes, or 64 hex digits.
  const std::string password =
      RunTool(fmt::format("printf %s '{}' | openssl dgst -sha256 -binary | {}", kPass, hex));
  // One derivation yields 48 bytes for both key and IV. The tool prints them with colons, which
  // must go before the text is cut by position.
  std::string material = RunTool(fmt::format(
      "openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt hexpass:{} -kdfopt hexsalt:{} "
      "-kdfopt iter:1000 PBKDF2 | tr -d ':\\n'",
      password, kSaltHex));
  // The first 64 hex digits are the 32-byte key and the next 32 the 16-byte IV. Padding is on by
  // default, so even empty input becomes one 16-byte block.
  RunTool(fmt::format("openssl enc -aes-256-cbc -K {} -iv {} -in '{}' -out '{}'",
                      material.substr(0, 64), material.substr(64, 32), in.string(),
                      (dir / "cipher.bin").string()));
  return dir.Read("cipher.bin");
}

/// A file of those track bodies.
std::string MidiOf(const std::vector<std::string>& bodies, int division) {
  // MIDI stores numbers with the highest byte first: be(480, 2) gives 01 E0.
  auto be = [](uint32_t value, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>(value >> (8 * i)));
    return out;
  };
  // The header body is 6 bytes long: format (1 for several tracks, otherwise 0), track count and
  // division.
  std::string file =
      "MThd" + be(6, 4) + be(bodies.size() > 1, 2) + be(bodies.size(), 2) + be(division, 2);
  for (const std::string& body : bodies) file += "MTrk" + be(body.size(), 4) + body;
  return file;
}

/// A format 0 file of (delta, status, note, velocity) events, at 480 ticks a quarter.
std::string Midi(std::vector<std::array<int, 4>> events, int division = 480) {
  std::string body;
  for (const auto& [delta, status, note, velocity] : events) {
    // Deltas are variable-length, seven bits a byte, with the top bit set on all but the last: 480
    // becomes 83 60. Two bytes are the most written here, so a delta must stay below 16384.
    if (delta >= 128) body.push_back(static_cast<char>(0x80 | (delta >> 7)));
    body.push_back(static_cast<char>(delta & 0x7F));
    for (int byte : {status, note, velocity}) body.push_back(static_cast<char>(byte));
  }
  return MidiOf({body}, division);
}

struct Content : testing::Test {
  // The scene ends the run, and the settings' overrides with it.
  Content() {
    // Members are built before this body runs, so the scene already exists when the overrides are
    // set.
    Settings::Override("content.passPhrase", std::string(kPass));
    Settings::Override("content.salt", std::string(kSaltHex));
  }
  BareScene scene;
};

TEST_F(Content, DecryptsWhatTheOpensslCommandEncryptedToTheNotesMidicsvLists) {
  TempDir dir;
  const std::string midi = MidiFromAbc(dir, R"(X:1
T:Harbour Bells
M:4/4
L:1/4
Q:1/4=100
K:C
C D E F | G2 E2 | c4 |
)");
  const Generated got = Load(EncryptWithOpenssl(dir, midi), Difficulty::All);
  ASSERT_FALSE(got.error) << *got.error;
  ASSERT_TRUE(got.notes);

  // Pair midicsv's note-ons and note-offs, and time them at 100 beats a minute.
  const float perTick = 0.6f / 480;
  std::map<int, int> started;
  std::vector<std::tuple<int, float, float>> expected;
  const std::string listing = CsvFromMidi(dir, midi);
  // The columns used are time (1), event type (2), note (4) and velocity (5); header and tempo
  // lines are skipped.
  for (std::string_view line : text::Split(listing, '\n')) {
    std::vector<std::string> f;
    for (std::string_view field : text::Split(line, ',')) f.emplace_back(text::Trim(field));
    if (f.size() < 6 || (f[2] != "Note_on_c" && f[2] != "Note_off_c")) continue;
    const int tick = std::stoi(f[1]);
    const int note = std::stoi(f[4]);
    // A note-on with velocity 0 is a note-off by MIDI convention, so it falls through to the
    // branch that closes the note.
    if (f[2] == "Note_on_c" && f[5] != "0") {
      started[note] = tick;
    } else if (started.contains(note)) {
      expected.emplace_back(note, perTick * started[note], perTick * (tick - started[note]));
      started.erase(note);
    }
  }
  ASSERT_EQ(expected.size(), 7u);
  ASSERT_EQ(got.notes->size(), expected.size());
  // Expected notes are stored as they end. The tune plays one note at a time, so that is also the
  // order in which they start, and comparing by index works.
  for (size_t i = 0; i < expected.size(); ++i) {
    const NoteData& note = (*got.notes)[i];
    EXPECT_EQ(note.nodeID, std::get<0>(expected[i]));
    EXPECT_NEAR(note.timeAppear, std::get<1>(expected[i]), 1e-4);
    EXPECT_NEAR(note.duration, std::get<2>(expected[i]), 1e-4);
    EXPECT_EQ(note.stringIndex, note.nodeID % 12);
    EXPECT_EQ(note.noteOrder, static_cast<int>(i));
    EXPECT_EQ(note.type, NoteDataType::Multi);
  }

  // C, D and E are the easiest band; F and G are in none, and count as Easy.
  const Generated easiest = Load(EncryptWithOpenssl(dir, midi), Difficulty::SuperEasy);
  ASSERT_TRUE(easiest.notes);
  std::vector<int> numbers;
  for (const NoteData& note : *easiest.notes) numbers.push_back(note.nodeID);
  EXPECT_THAT(numbers, ElementsAre(60, 62, 64, 64));
}

TEST_F(Content, PicksTheBandOfEachNote) {
  struct Case {
    int note;
    Difficulty band;
  };
  // Bands do not simply rise with pitch: 103, a semitone above an Advanced note, gives Easy, as
  // the low 40 does.
  for (const Case& c :
       {Case{60, Difficulty::SuperEasy}, Case{64, Difficulty::SuperEasy},
        Case{72, Difficulty::Easy}, Case{88, Difficulty::Normal}, Case{96, Difficulty::Advanced},
        Case{102, Difficulty::Advanced}, Case{103, Difficulty::Easy}, Case{40, Difficulty::Easy},
        Case{124, Difficulty::SuperHard}}) {
    EXPECT_EQ(ContentNoteGenerator::GetSuitableDifficulty(c.note), c.band) << c.note;
  }
}

// The first note-off of 60 closes the later start, giving 500 ms at 500 ms; the second closes the
// one from tick 0, giving 1500 ms. Notes therefore come out in the order they end, and the
// note-off of 62, which never started, adds nothing.
TEST_F(Content, PairsOverlappingNotesLastInFirstOut) {
  // Two note-ons of 60 at 0 and 480, note-offs at 960 and 1440; a 61 at 960 that ends at once.
  const Generated got = Generate(Midi({{0, 0x90, 60, 90},
                                       {480, 0x90, 60, 90},
                                       {480, 0x80, 60, 0},
                                       {0, 0x90, 61, 80},
                                       {0, 0x90, 61, 0},
                                       {480, 0x80, 60, 0},
                                       {0, 0x80, 62, 0}}),
                                 Difficulty::All);
  ASSERT_TRUE(got.notes);
  // In milliseconds, since single precision does not hit 1.5 s exactly.
  std::vector<std::tuple<int, int, int, int>> notes;
  for (const NoteData& n : *got.notes)
    notes.emplace_back(n.nodeID, std::lround(n.timeAppear * 1000), std::lround(n.duration * 1000),
                       n.stringIndex);
  // No tempo: 500000 microseconds a quarter, so 480 ticks are half a second.
  EXPECT_THAT(notes, ElementsAre(std::tuple{60, 500, 500, 0}, std::tuple{61, 1000, 0, 1},
                                 std::tuple{60, 0, 1500, 0}));
  EXPECT_EQ((*got.notes)[1].type, NoteDataType::Single);
}

TEST_F(Content, NamesEachNoteAfterTheTrackThatStartsIt) {
  // Both notes sound from tick 0 to 480; only the first track has a name.
  const std::string named =
      std::string("\x00\xFF\x03\x04Lead\x00\x90\x3C\x5A\x83\x60\x80\x3C\x00", 17);
  // The explicit length is needed because the bytes contain zeros, at which a plain C string would
  // end.
  const std::string unnamed = std::string("\x00\x90\x3E\x5A\x83\x60\x80\x3E\x00", 9);
  const Generated got = Generate(MidiOf({named, unnamed}, 480), Difficulty::All);
  ASSERT_TRUE(got.notes);
  std::vector<std::pair<int, std::string>> notes;
  for (const NoteData& n : *got.notes) notes.emplace_back(n.nodeID, n.trackName);
  EXPECT_THAT(notes, ElementsAre(std::pair{60, "Lead"}, std::pair{62, ""}));

  // A lone track keeps its name behind the tempo track that merging puts in front of it.
  const Generated alone = Generate(MidiOf({named}, 480), Difficulty::All);
  ASSERT_TRUE(alone.notes);
  ASSERT_EQ(alone.notes->size(), 1u);
  EXPECT_EQ(alone.notes->front().trackName, "Lead");
}

TEST_F(Content, ReportsContentItCannotUse) {
  TempDir dir;
  LogCapture log;
  struct Case {
    Generated got;
    std::string error;
  };
  const std::string fine = Midi({{0, 0x90, 60, 90}, {480, 0x80, 60, 0}});
  const std::string noTempo = MidiOf(
      {std::string("\x00\xFF\x51\x03\x00\x00\x00\x00\x90\x3C\x5A\x60\x80\x3C\x00", 15)}, 480);
  // The array is built in full before the loop body starts, so all the loads have run, and logged,
  // before the first check.
  for (const Case& c : {
           Case{Generate("", Difficulty::All), "MIDI file is empty"},
           Case{Generate("MThd", Difficulty::All), "Midi Failed to Load! Unexpected end of data"},
           Case{Generate(Midi({{0, 0x90, 60, 90}}, 0), Difficulty::All),
                "The MIDI file has a division of 0"},
           Case{Generate(noTempo, Difficulty::All), "The MIDI file has a tempo of 0"},
           Case{Load("sixteen bytes!!!", Difficulty::All), "The content could not be decrypted"},
           Case{Load(EncryptWithOpenssl(dir, ""), Difficulty::All), "MIDI file is empty"},
           Case{Load(EncryptWithOpenssl(dir, "not a MIDI file"), Difficulty::All),
                "Midi Failed to Load! Not a valid midi file ahihi!"},
       }) {
    EXPECT_FALSE(c.got.notes);
    ASSERT_TRUE(c.got.error);
    EXPECT_THAT(*c.got.error, testing::StartsWith(c.error));
  }
  // One comes from the empty string passed directly, the other from the encrypted empty text,
  // which decrypts to nothing.
  EXPECT_EQ(log.Count("Trying to parse note data from empty MIDI content"), 2);

  // The same content under another pass phrase does not decrypt to it.
  const std::string cipher = EncryptWithOpenssl(dir, fine);
  // Loading once with the right phrase shows that the cipher is good, so the failure below can
  // only come from the changed setting. It also requires the phrase to be read anew for each load.
  EXPECT_TRUE(Load(cipher, Difficulty::All).notes);
  Settings::Override("content.passPhrase", "Another-pass-phrase!!!");
  EXPECT_FALSE(Load(cipher, Difficulty::All).notes);
}

TEST(SampleContentThreaded, ShipsContentThatDecryptsWithTheShippedSettings) {
  BareScene scene;
  LogCapture log;
  auto& sample = scene.Add<SampleReadContents>();
  sample.Load();
  // The result arrives while the scene is stepped, not when Load returns, so the log is polled.
  // The capture has to exist before Load to catch the lines.
  ASSERT_TRUE(
      StepUntil(scene, [&] { return log.Count("Here is the result of Content Tool") > 0; }));
  EXPECT_EQ(log.Count("Error:"), 0);
  // The sample's melody lies in the band it reads.
  EXPECT_EQ(log.Count("\n0\t"), 1);

  EXPECT_TRUE(SampleReadContents::LoadFile((Paths::Streaming() / "Content_Sample.bin").string()));
  EXPECT_FALSE(SampleReadContents::LoadFile(""));
  EXPECT_FALSE(SampleReadContents::LoadFile("/no/such/file"));
}

}  // namespace
}  // namespace lumo::SongContent
