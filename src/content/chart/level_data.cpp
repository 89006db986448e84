/*
 * Turns a chart's JSON text into time-ordered notes, events and scoring totals.
 * GetAllNotesFromString resets the object, parses the text and passes the track to Build, which
 * has ReadNotes filter, check, sort and convert the notes before it derives the end time and
 * totals from them. A std::runtime_error on the way leaves an empty level with just the reason in
 * `error`. Totals count ticks, not notes.
 */
#include "content/chart/level_data.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/record.h"
#include "engine/core/text.h"
#include "gameplay/game_play_constant.h"

namespace lumo {

namespace {

using NoteData = LevelData::NoteData;
using Line = NoteData::Line;
using TWContentTool::Note;

constexpr float kLatestTime = 3600;
constexpr int kMostNoteObjects = 200'000;

struct ChartError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void CheckTimes(const Note& note) {
  // Written so that a NaN fails too.
  if (!(std::abs(note.timeAppear) <= kLatestTime))
    throw ChartError("a note's time is out of range");
  for (const Note& point : note.notes) CheckTimes(point);
}

// A note with points is held until its latest point, whatever their order: a note at 2.0 with
// points at 3.25 and 2.5 lasts 1.25. The duration must be worked out before note.notes is moved
// away.
NoteData ToNoteData(Note note) {
  const bool held = !note.notes.empty();
  const float duration =
      held ? std::ranges::max_element(note.notes, {}, &Note::timeAppear)->timeAppear -
                 note.timeAppear
           : LevelData::kTickSeconds;
  return {note.timeAppear,
          static_cast<Line>(note.block),
          std::move(note.notes),
          note.num,
          std::move(note.param),
          held ? NoteData::Type::Long : NoteData::Type::Short,
          duration};
}

int TicksOnLines(const std::vector<NoteData>& notes, Line first, Line last) {
  int ticks = 0;
  for (const NoteData& note : notes) {
    if (note.location >= first && note.location <= last) ticks += note.Ticks();
  }
  return ticks;
}

// Clamps as a double because a float would round INT_MAX up to 2147483648, which overflows the
// cast.
int Truncate(float value) { return static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX)); }

}  // namespace

NoteData::NoteData(float time, Line location, std::vector<Note> notes, int num, std::string param,
                   Type type, float duration)
    : timeAppear(time),
      location(location),
      type(type),
      duration(duration),
      notes(std::move(notes)),
      param(std::move(param)),
      num(num) {}

NoteData::NoteData(float time, Line location, Type type, std::vector<int> soundEffectID,
                   float duration)
    : timeAppear(time),
      location(location),
      type(type),
      duration(duration),
      soundEffectID(std::move(soundEffectID)) {}

// Rounds up, so a length of 0.25 gives 3 ticks and a short note gives 1. A held note whose points
// all precede it has a negative duration and gives 0.
int NoteData::Ticks() const { return std::max(0, Truncate(std::ceil(duration / kTickSeconds))); }

bool LevelData::ConfigData::IsDiagonal(Direction direction) {
  using enum Direction;
  return direction == DownLeft || direction == DownRight || direction == UpLeft ||
         direction == UpRight;
}

void LevelData::CreateLevelFromJsonOnly(std::string_view jsonData, const Callback& callback) {
  GetAllNotesFromString(jsonData, callback);
}

// The reset clears requestData too, so dataString must not view text that this object owns.
void LevelData::GetAllNotesFromString(std::string_view dataString, const Callback& callback) {
  *this = {};
  try {
    Build(FromJson<TWContentTool::ContentTotalData>(Json::Parse(dataString)).gameData);
  } catch (const std::runtime_error& failure) {
    *this = {};
    error = failure.what();
    Log::Error("The chart cannot be used: {}", error);
  }
  // Outside the try block, so an exception from the callback is not taken for a bad chart.
  if (callback) callback(!noteList.empty());
}

void LevelData::Build(TWContentTool::ContentRawData track) {
  // Must come first: it throws when no note is left, so noteList.back() is valid below.
  ReadNotes(std::move(track.notes));
  const NoteData& last = noteList.back();
  endOfSongTime =
      std::ceil(last.timeAppear + last.duration) + GamePlayConstant::Instance()->END_SONG_OFFSET;
  offset = static_cast<float>(track.offset);
  bpm = Truncate(track.BPM);
  lpb = Truncate(track.LPB);
  totalEnemyNotes = GetTotalEnemyNotes(noteList);
  totalPlayerNotes = GetTotalPlayerNotes(noteList);
  maxScoreLevel = GetMaxScore(totalPlayerNotes);
}

void LevelData::ReadNotes(std::vector<Note> notes) {
  std::erase_if(notes,
                [](const Note& note) { return !text::Contains(text::Lower(note.name), "lumo"); });
  const size_t dropped = std::erase_if(notes, [](const Note& note) {
    return note.block < 0 || note.block >= static_cast<int>(Line::Count);
  });
  if (dropped > 0) Log::Warning("Dropped {} notes that are on no lane", dropped);
  if (notes.empty()) throw ChartError("it has no notes");
  // Runs after the filters, so a bad time in a discarded note does not reject the chart, and
  // before the sort, because NaN has no place in an order.
  std::ranges::for_each(notes, CheckTimes);
  std::ranges::stable_sort(notes, {}, &Note::timeAppear);

  int objects = 0;
  for (Note& note : notes) {
    if (!note.param.empty()) param.push_back({note.timeAppear, note.param});
    objects += noteList.emplace_back(ToNoteData(std::move(note))).Ticks();
    // Checked after each note, which adds about 72,000 ticks at most (from -3600 to 3600), so the
    // sum cannot overflow.
    if (objects > kMostNoteObjects) throw ChartError("it has too many notes");
  }
}

int LevelData::GetTotalEnemyNotes(const std::vector<NoteData>& notes) {
  return TicksOnLines(notes, Line::Line7, Line::Line10);
}

int LevelData::GetTotalPlayerNotes(const std::vector<NoteData>& notes) {
  return TicksOnLines(notes, Line::Line11, static_cast<Line>(INT_MAX));
}

// The first 10 notes count once, the next 40 one and a half times, the rest twice. With SICK_HIT
// at 100, 60 notes give 1000 + 6000 + 2000 = 9000, and the result is 7200.
float LevelData::GetMaxScore(int i_totalNotes) {
  const int64_t sick = GamePlayConstant::Instance()->SICK_HIT;
  const int64_t sum = std::clamp(i_totalNotes, 0, 10) * sick +
                      std::clamp(i_totalNotes - 10, 0, 40) * (sick * 3 / 2) +
                      std::max(i_totalNotes - 50, 0) * (sick * 2);
  return static_cast<float>(sum * 4 / 5);
}

}  // namespace lumo
