/*
 * Builds a song's note list from MIDI bytes, encrypted or plain. LoadFileContent decrypts and
 * passes the result to GenerateNotes, which parses it, settles one tempo, merges the tracks and
 * pairs note-offs with note-ons. Results and reported errors arrive through callbacks that run
 * before these calls return. A readable file without matching notes is no error: it completes with
 * an empty list.
 */
#include "content/midi/content_note_generator.h"

#include <map>
#include <unordered_map>

#include "content/midi/binary_content_file.h"
#include "content/midi/crypto_helper.h"
#include "engine/core/log.h"
#include "engine/io/crypto.h"

namespace lumo::SongContent {

using namespace BinaryContentHelper;

void ContentNoteGenerator::GenerateNotes(std::string_view source, Difficulty difficulty,
                                         const ProgressAction& OnProgress,
                                         const CompleteAction& OnComplete,
                                         const ErrorAction& OnError) {
  auto fail = [&](const std::string& text) {
    // Calling an empty std::function would throw, hence the test.
    if (OnError) OnError(text);
  };
  if (source.empty()) {
    Log::Warning("Trying to parse note data from empty MIDI content, stopping progress...");
    fail("MIDI file is empty");
    return;
  }

  std::optional<BinaryContentFile> file;
  try {
    file.emplace(source);
  } catch (const MidiLoadError& error) {
    fail(fmt::format("{} {}", error.what(), error.cause));
    return;
  }

  // One tempo holds for the whole song: the first one met.
  for (const BinaryContentTrack& track : file->Tracks()) {
    // Tracks are searched in file order, so a tempo in the first track wins over an earlier one in
    // the second. This runs before the merge, so the tempo that merging may add is not picked up;
    // without a tempo event the default of 500000 stays.
    const auto found = std::find_if(track.midiEvents.begin(), track.midiEvents.end(),
                                    [](const BinaryContentEventPtr& event) {
                                      return event->midiMetaEvent == MidiMetaEvent::Tempo;
                                    });
    if (found != track.midiEvents.end()) {
      // std::get can't throw here, since ReadMeta stores a uint32_t in slot 0 of each tempo event.
      file->SetMicroSecondsPerQuarterNote(std::get<uint32_t>((*found)->Parameters[0]));
      break;
    }
  }
  if (file->MidiHeader().deltaTicksPerQuarterNote == 0) {
    fail("The MIDI file has a division of 0");
    return;
  }
  if (file->MicroSecondsPerQuarterNote() == 0) {
    fail("The MIDI file has a tempo of 0");
    return;
  }
  // With 500000 microseconds and 480 ticks per quarter note, a tick lasts about 0.00104 seconds,
  // so tick 960 falls at 1 second. The checks above keep the divisor from being 0.
  const float secondsPerTick =
      (static_cast<float>(file->MicroSecondsPerQuarterNote()) / 1000000.0f) /
      static_cast<float>(file->MidiHeader().deltaTicksPerQuarterNote);

  std::vector<NoteData> notes;
  // Merging puts a tempo track in front of a lone track, so the tracks are indexed after it.
  const std::optional<BinaryContentTrack>& combined = file->CombinedTrack();
  const std::vector<BinaryContentTrack>& tracks = file->Tracks();
  // The first track that holds each note-on, so that naming a note's track costs no search.
  std::unordered_map<const BinaryContentEvent*, size_t> trackOf;
  // The raw pointers used as keys stay valid because the tracks in `file` own the events
  // throughout.
  for (size_t index = 0; index < tracks.size(); ++index) {
    for (const BinaryContentEventPtr& event : tracks[index].midiEvents)
      if (event->midiChannelEvent == MidiChannelEvent::Note_On) trackOf.emplace(event.get(), index);
  }
  if (combined) {
    // Open note-ons by note number, across all channels and tracks. A note-off closes the latest
    // one: with note 60 struck at ticks 0 and 240 and released at 480 and 720, the first release
    // gives 240 ticks and the second 720.
    std::map<uint8_t, std::vector<BinaryContentEventPtr>> pending;
    for (const BinaryContentEventPtr& event : combined->midiEvents) {
      if (!event->isChannelEvent()) continue;
      const uint8_t number = event->parameter1;
      if (event->midiChannelEvent == MidiChannelEvent::Note_On) {
        pending[number].push_back(event);
        continue;
      }
      if (event->midiChannelEvent != MidiChannelEvent::Note_Off) continue;
      std::vector<BinaryContentEventPtr>& stack = pending[number];
      // A note-off with nothing open is ignored.
      if (stack.empty()) continue;
      // Copies the pointer, as a reference into the vector would dangle after pop_back.
      const BinaryContentEventPtr on = stack.back();
      stack.pop_back();
      // Filtering comes after the pop, so that notes of other bands still leave the stack.
      if (difficulty != Difficulty::All && GetSuitableDifficulty(number) != difficulty) continue;

      NoteData note;
      note.timeAppear = secondsPerTick * static_cast<float>(on->deltaTimeFromStart);
      const int64_t ticks = static_cast<int64_t>(event->deltaTimeFromStart) -
                            static_cast<int64_t>(on->deltaTimeFromStart);
      note.duration = ticks > 0 ? secondsPerTick * static_cast<float>(ticks) : 0.0f;
      note.nodeID = number;
      note.stringIndex = number % 12;
      // A note released on the tick it began has duration 0 and becomes Single.
      note.type = note.duration > 0 ? NoteDataType::Multi : NoteDataType::Single;
      if (const auto holder = trackOf.find(on.get()); holder != trackOf.end())
        note.trackName = tracks[holder->second].trackName.value_or("");
      // Counts only the notes kept, so the numbers run from 0 without gaps.
      note.noteOrder = static_cast<int32_t>(notes.size());
      notes.push_back(std::move(note));
    }
  }
  // Progress is reported once, when the list is finished.
  if (OnProgress) OnProgress(1.0f, notes);
  if (OnComplete) OnComplete(notes);
}

Difficulty ContentNoteGenerator::GetSuitableDifficulty(uint8_t note) {
  // The band's index doubles as its Difficulty value, so the range tables must follow the enum's
  // order. Note 100 lies in 96 to 102 and gives Advanced; 66 lies between bands and falls through
  // to Easy.
  for (int band = 0; band < 5; ++band)
    if (note >= lowestNotes[band] && note <= highestNotes[band])
      return static_cast<Difficulty>(band);
  return Difficulty::Easy;
}

void NoteGeneration::LoadFileContent(std::string_view data, Difficulty difficulty,
                                     const ContentNoteGenerator::CompleteAction& callbackNoteData,
                                     const ContentNoteGenerator::ErrorAction& errorLog) {
  // Declared out here because GenerateNotes receives only a view of it.
  std::string plain;
  try {
    plain = CryptoHelper::DeCryptContentFile(data);
  } catch (const crypto::Error& error) {
    if (errorLog) errorLog(fmt::format("The content could not be decrypted: {}", error.what()));
    return;
  }
  ContentNoteGenerator generator;
  generator.GenerateNotes(
      plain, difficulty, [](float, const std::vector<NoteData>&) {},
      [&](const std::vector<NoteData>& notes) {
        if (callbackNoteData) callbackNoteData(notes);
      },
      [&](const std::string& text) {
        if (errorLog) errorLog(text);
      });
}

}  // namespace lumo::SongContent
