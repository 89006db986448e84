/*
 * Plays the real audio and chart of every catalogue song except the tutorial's own, one fresh game
 * per song. Each level's data is copied over the tutorial level before the start, so the first
 * play runs that song. Autoplay then has to hit every note perfectly, win, and leave three stars
 * on the tutorial's record.
 */
#include <gmock/gmock.h>

#include "app/gui/gui_manager.h"
#include "app/gui/gui_name.h"
#include "app/lumo_user_data.h"
#include "content/config_manager.h"
#include "content/tables/level_table.h"
#include "content/tables/song_table.h"
#include "engine/io/assets.h"
#include "screens/ui_end_game.h"
#include "support/song.h"

namespace lumo {
namespace {

using namespace GUIName;

constexpr int kTutorial = LevelDataVXLCollection::kTutorialLevelId;

// Every song of the catalogue, in the tutorial's place, with its own stage, cast and speed.
TEST(CatalogueSongs, EachIsWonOnHardByAutoplayWithThreeStars) {
  const auto levels = LevelDataVXLCollection::LoadDataFromAssetPath("tables/levels.csv");
  const auto songs = SongDataVXLCollection::LoadDataFromAssetPath("tables/songs.csv");
  // With a single level the loop could skip everything and pass without playing a song.
  ASSERT_GT(levels->Count(), 1);
  for (const LevelDataVXLData& level : *levels) {
    if (level.LevelDataID == kTutorial) continue;
    const SongDataVXLData& row = songs->GetSongDataBySongDataID(level.SongDataID);
    SCOPED_TRACE(row.SongName);
    const auto prepare = [&] {
      auto& tutorial = const_cast<LevelDataVXLData&>(
          ConfigManager::Require<LevelDataVXLCollection>().GetTutorialLevel());
      // Both ids are put back after the copy: the stars are read under the tutorial's id at the
      // end, and the music and chart come from the options below, not from the song id.
      const int id = tutorial.LevelDataID, song = tutorial.SongDataID;
      tutorial = level;
      tutorial.LevelDataID = id;
      tutorial.SongDataID = song;
    };
    Song song({}, {.difficulty = 3,
                   .autoplay = true,
                   .audio = Assets::Bytes("streaming/" + row.LinkMp3),
                   .chart = Assets::Bytes("streaming/" + row.LinkJson),
                   .prepare = prepare});
    ASSERT_TRUE(song.StepUntil([] { return Song::IsShown(GUI_UIEndGameHandler); }, 130));
    // Each also matches an empty list, so the count is checked first to prove that notes were
    // really scored.
    EXPECT_GT(song.tiers.size(), 60u);
    EXPECT_THAT(song.tiers, testing::Each(ScoreTier::SICK));
    song.Step(2);
    EXPECT_TRUE(Song::Shows("YOU WIN"));
    song.Click("EditorBinding_NoThanksResult");
    GUIManager::instance()->GetGUI<UIEndGame>(GUI_UIEndGameHandler)->EditorBinding_Home();
    EXPECT_TRUE(song.StepUntil([] { return Song::IsShown(GUI_UIMainMenuHandler); }));
    EXPECT_EQ(Song::Record().GetLevelStar(kTutorial), 3);
  }
}

}  // namespace
}  // namespace lumo
