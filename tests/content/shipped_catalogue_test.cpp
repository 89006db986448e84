/*
 * Cross-checks the shipped tables against each other and against the asset files they name. The
 * fixture loads levels and songs for each test, and its two helpers decide whether a character or
 * stage id can really be shown. The tests then follow the links from level to song, from song to
 * chart and audio, and from chart events back to characters and stages. Limits on price, length
 * and overlapping notes are checked along the way, so a data edit can fail here without any code
 * change.
 */
#include <map>
#include <set>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/chart/level_data.h"
#include "content/content_ids.h"
#include "content/tables/character_tables.h"
#include "content/tables/level_table.h"
#include "content/tables/song_table.h"
#include "engine/core/text.h"
#include "engine/io/assets.h"
#include "gameplay/game_play_constant.h"
#include "support/bare_scene.h"

namespace lumo {
namespace {

using Line = LevelData::NoteData::Line;

constexpr int kTutorial = LevelDataVXLCollection::kTutorialLevelId;

struct ShippedCatalogue : testing::Test {
  /// Built in under its asset name, or served by the character catalogue from a shipped bundle.
  static bool IsCharacter(std::string_view id) {
    // An id outside the enum fails at once, even if files with a matching name exist.
    if (!ParseEnum<Characters>(id)) return false;
    const std::string asset = characters->GetTemplateName(id);
    // An id without a template gives an empty name, which must not be built into a path; such a
    // character can still come from a bundle.
    return (!asset.empty() && Assets::Exists(fmt::format("art/characters/{}/atlas.txt", asset))) ||
           Assets::Exists(fmt::format("streaming/characters/{}.zip", text::Lower(id)));
  }
  static bool IsStage(std::string_view id) {
    // The atlas is searched as plain text for the lower-cased id. The quotes are part of the
    // search, so an id does not match inside a longer name.
    return ParseEnum<Backgrounds>(id) &&
           Assets::Text("art/stages/atlas.txt")->find(fmt::format("\"{}\"", text::Lower(id))) !=
               std::string::npos;
  }

  // Members are built in declaration order, so the scene has to stay above the constants that are
  // added to it.
  BareScene scene;
  GamePlayConstant& constants = scene.Add<GamePlayConstant>();
  std::shared_ptr<LevelDataVXLCollection> levels =
      LevelDataVXLCollection::LoadDataFromAssetPath("tables/levels.csv");
  std::shared_ptr<SongDataVXLCollection> songs =
      SongDataVXLCollection::LoadDataFromAssetPath("tables/songs.csv");
  // Shared by the whole program because the static IsCharacter needs it; it is therefore loaded
  // outside the life of any test's scene.
  static inline std::shared_ptr<LocalCharDataCollection> characters =
      LocalCharDataCollection::LoadDataFromAssetPath("tables/local_characters.csv");
};

TEST_F(ShippedCatalogue, EveryLevelLinksASongAStageACastAndAFairPrice) {
  std::set<int> levelIds, songIds;
  for (const SongDataVXLData& song : *songs) {
    // insert reports false in second when the id was already there, which is how duplicates are
    // caught.
    EXPECT_TRUE(songIds.insert(song.SongDataID).second) << song.SongDataID;
    SCOPED_TRACE(song.SongName);
    EXPECT_FALSE(song.SongName.empty());
    EXPECT_GE(song.Version, 1);
    EXPECT_TRUE(Assets::Exists("streaming/" + song.LinkJson));
    // Fatal, unlike the check before it, because the next line dereferences the file's bytes.
    ASSERT_TRUE(Assets::Exists("streaming/" + song.LinkMp3));
    EXPECT_LE(Assets::Bytes("streaming/" + song.LinkMp3)->size(), 1'500'000u);
  }

  int free = 0;
  int64_t cheapestWin = INT64_MAX;
  // A pass of its own, since a priced level may stand in the table before the free level that sets
  // its limit.
  for (const LevelDataVXLData& level : *levels)
    if (level.GetUnlockType() == UnlockType::FREE)
      cheapestWin = std::min(cheapestWin, level.MoneyEarnedNormal);
  for (const LevelDataVXLData& level : *levels) {
    SCOPED_TRACE(level.LevelDataID);
    EXPECT_TRUE(levelIds.insert(level.LevelDataID).second);
    EXPECT_TRUE(songIds.contains(level.SongDataID));
    EXPECT_NE(level.GetDifficulty(), DifficultyType::None);
    EXPECT_NE(level.GetGameplayMode(), GameplayMode::None);
    EXPECT_NE(level.GetAvatarType(), AvatarType::None);
    // The parsed tag is None both for the word None and for a misspelling, so the raw text is
    // compared first to let only the former pass.
    EXPECT_TRUE(level.Tag == "None" || level.GetTag() != TagType::None) << level.Tag;
    for (const std::string_view tab : text::Split(level.Tab, '|'))
      EXPECT_TRUE(ParseEnum<Tabs>(tab)) << tab;
    EXPECT_TRUE(IsStage(level.BackgroundId)) << level.BackgroundId;
    for (const std::string& id : {level.EnemyId, level.PlayerId, level.MidId})
      EXPECT_TRUE(IsCharacter(id)) << id;
    EXPECT_TRUE(level.SpeedEasy > 0 && level.SpeedEasy <= level.SpeedNormal &&
                level.SpeedNormal <= level.SpeedHard);
    EXPECT_TRUE(level.MoneyEarnedEasy > 0 && level.MoneyEarnedEasy <= level.MoneyEarnedNormal &&
                level.MoneyEarnedNormal <= level.MoneyEarnedHard);

    switch (level.GetUnlockType()) {
      case UnlockType::FREE:
        ++free;
        break;
      case UnlockType::UNLOCK_BY_COIN:
      case UnlockType::UNLOCK_BY_COIN_AND_ADS:
        // A win pays twice the level's coins; a price takes no more than four easy wins.
        EXPECT_GT(level.CoinToUnlock, 0);
        // With a cheapest free payout of 100 at normal difficulty, the highest price allowed is
        // 800.
        EXPECT_LE(level.CoinToUnlock, 4 * 2 * cheapestWin);
        break;
      case UnlockType::UNLOCK_BY_ADS:
        break;
      // Catches NONE, which is also what an unlock text with a wrong spelling parses to, as well
      // as unlock types that have no case above.
      default:
        ADD_FAILURE() << "no way to unlock: " << level.DefaultUnlockType;
    }
  }
  EXPECT_GE(free, 4);
  EXPECT_EQ(levels->GetTutorialLevel().LevelDataID, kTutorial);
}

// A mashup tab that replays another tab's song under its title looks like a mistake: each of its
// levels plays a mashup of its own, built from its own files.
TEST_F(ShippedCatalogue, TheMashupTabPlaysMashupsOfItsOwn) {
  // Collects the tabs of all levels that share a song, so one level on a second tab is enough to
  // fail the comparison below.
  std::map<int, std::set<std::string>> tabsOfSong;
  for (const LevelDataVXLData& level : *levels)
    for (const std::string_view tab : text::Split(level.Tab, '|'))
      tabsOfSong[level.SongDataID].emplace(tab);
  // Audio and chart paths share one set, so no file may serve two songs.
  std::set<std::string> files;
  for (const SongDataVXLData& song : *songs) {
    EXPECT_TRUE(files.insert(song.LinkMp3).second) << song.LinkMp3;
    EXPECT_TRUE(files.insert(song.LinkJson).second) << song.LinkJson;
  }
  int mashups = 0;
  for (const auto& [songId, tabs] : tabsOfSong) {
    if (!tabs.contains("MASHUP")) continue;
    const SongDataVXLData& song = songs->GetSongDataBySongDataID(songId);
    SCOPED_TRACE(song.SongName);
    ++mashups;
    // An unknown song id yields the first row instead of an error; comparing ids exposes that.
    EXPECT_EQ(song.SongDataID, songId);
    EXPECT_EQ(song.GetSongDataType(), SongDataType::MashupMods);
    EXPECT_EQ(tabs, std::set<std::string>{"MASHUP"});
  }
  // Without this, a table with no mashups would pass, as the loop would check nothing.
  EXPECT_GT(mashups, 0);
}

/// A player's note, as the time that it keeps its lane busy: a short note only its instant.
struct Span {
  float start, end;
  Line lane;
};

TEST_F(ShippedCatalogue, EveryChartIsPlayableWithTwoThumbsAndItsEventsResolve) {
  // Counted over all songs, because a single chart need not use every kind of event.
  std::map<Line, int> acrossTheSet;
  for (const SongDataVXLData& song : *songs) {
    SCOPED_TRACE(song.SongName);
    LevelData chart;
    // Stays false if the callback never runs, so that case fails as well.
    bool built = false;
    chart.CreateLevelFromJsonOnly(*Assets::Text("streaming/" + song.LinkJson),
                                  [&](bool ok) { built = ok; });
    ASSERT_TRUE(built) << chart.error;
    EXPECT_EQ(chart.bpm, song.BPM);

    std::vector<Span> player;
    int opponent = 0;
    std::set<float> noteTimes, strongMarks;
    for (const LevelData::NoteData& note : chart.noteList) {
      // Sorted by the enumerator's number, not its name: 1 to 5 are events, 6 to 9 the opponent's
      // notes and 10 to 13 the player's.
      const auto lane = static_cast<int>(note.location);
      ASSERT_TRUE(lane >= 1 && lane <= 13) << note.timeAppear;
      if (lane >= 6) noteTimes.insert(note.timeAppear);
      if (note.location == Line::Line4) strongMarks.insert(note.timeAppear);
      if (lane >= 10) {
        const bool held = note.type == LevelData::NoteData::Type::Long;
        player.push_back(
            {note.timeAppear, note.timeAppear + (held ? note.duration : 0), note.location});
      } else if (lane >= 6) {
        ++opponent;
      } else {
        ++acrossTheSet[note.location];
      }
    }
    for (const LevelData::ParamData& change : chart.param) {
      // A change is a list of prefix:id pieces joined by dashes. A piece such as bg:Pier is looked
      // up as a stage, and any other prefix as a character, so an id cannot contain a dash.
      for (const std::string_view piece : text::Split(change.param, '-')) {
        const size_t colon = piece.find(':');
        ASSERT_NE(colon, std::string_view::npos) << change.param;
        const std::string_view id = piece.substr(colon + 1);
        EXPECT_TRUE(piece.starts_with("bg:") ? IsStage(id) : IsCharacter(id)) << change.param;
      }
    }
    // Fatal because back() below is undefined on an empty vector.
    ASSERT_FALSE(player.empty());
    EXPECT_GT(opponent, 0);
    // The spawner makes a note strong only when a mark has exactly its time.
    for (const float mark : strongMarks) EXPECT_TRUE(noteTimes.contains(mark)) << mark;

    const float length = player.back().end;
    const bool tutorial = song.SongDataID == levels->GetTutorialLevel().SongDataID;
    EXPECT_GE(length, tutorial ? 30 : 60);
    EXPECT_LE(length, 100);
    for (const Span& note : player) {
      EXPECT_LE(note.end - note.start, 2.0f + 1e-3f) << note.start;
      int sounding = 0;
      for (const Span& other : player) {
        // Overlap includes the end points, with a millisecond of slack: a hold from 10 to 11 still
        // counts for a note at 11. Testing only at note starts is enough, since the number of busy
        // lanes rises nowhere else.
        if (other.start > note.start + 1e-3f || other.end + 1e-3f < note.start) continue;
        ++sounding;
        // Compared by address, so two separate notes with the same time and lane are still caught.
        if (&other != &note) {
          EXPECT_NE(other.lane, note.lane) << "a note under another at " << note.start;
        }
      }
      EXPECT_LE(sounding, 2) << note.start;
    }
  }
  // Singers and stage change, fever, strong notes, and the camera on each side.
  for (const Line event : {Line::Line2, Line::Line3, Line::Line4, Line::Line5, Line::Line6})
    EXPECT_GT(acrossTheSet[event], 0) << static_cast<int>(event);
}

}  // namespace
}  // namespace lumo
