// Turns a plain MIDI file into the timed notes of one difficulty band: the note-on and note-off
// pairs whose note numbers fall in that band's range.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lumo::SongContent {

enum class NoteDataType { Single, Multi, Slash, Shake };

enum class Difficulty { SuperEasy, Easy, Normal, Advanced, SuperHard, All, NUM_TYPE };

struct NoteData {
  /// Seconds from the start of the song.
  float timeAppear = 0;
  /// The MIDI note number.
  int32_t nodeID = 0;
  float duration = 0;
  /// The note number modulo 12.
  int32_t stringIndex = 0;
  int32_t noteOrder = 0;
  NoteDataType type = NoteDataType::Single;
  bool isSlash = false;
  bool isShake = false;
  /// Empty when the track holding the note-on has no name.
  std::string trackName;
};

class ContentNoteGenerator {
 public:
  using ProgressAction = std::function<void(float, const std::vector<NoteData>&)>;
  using CompleteAction = std::function<void(const std::vector<NoteData>&)>;
  using ErrorAction = std::function<void(const std::string&)>;

  /// The inclusive note ranges of the bands, from SuperEasy to SuperHard.
  static constexpr uint8_t lowestNotes[] = {60, 72, 84, 96, 120};
  static constexpr uint8_t highestNotes[] = {64, 76, 88, 102, 124};

  virtual ~ContentNoteGenerator() = default;

  /// `source` is a plain MIDI file. The notes come in the order their note-offs do; a file that
  /// cannot be read, or whose division or tempo is 0, goes to `OnError`.
  virtual void GenerateNotes(std::string_view source, Difficulty difficulty,
                             const ProgressAction& OnProgress, const CompleteAction& OnComplete,
                             const ErrorAction& OnError);

  /// The first band holding the note; Easy for a note in none.
  static Difficulty GetSuitableDifficulty(uint8_t note);
};

class NoteGeneration {
 public:
  /// Decrypts `data` and hands the notes of `difficulty` to `callbackNoteData`, or what went wrong
  /// to `errorLog`. Either may be empty.
  static void LoadFileContent(std::string_view data, Difficulty difficulty,
                              const ContentNoteGenerator::CompleteAction& callbackNoteData,
                              const ContentNoteGenerator::ErrorAction& errorLog);
};

}  // namespace lumo::SongContent
