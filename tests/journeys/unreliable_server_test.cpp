#include <gmock/gmock.h>

#include "app/gui/gui_name.h"
#include "app/lumo_user_data.h"
#include "app/t_system.h"
#include "audio/sound_manager.h"
#include "content/config_manager.h"
#include "content/tables/level_table.h"
#include "content/tables/song_table.h"
#include "engine/host/input_feed.h"
#include "engine/io/files.h"
#include "engine/object/scene_object.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_frame.h"
#include "gameplay/level_generator.h"
#include "gameplay/level_manager.h"
#include "support/http_server.h"
#include "support/song.h"
#include "support/sounds.h"

namespace lumo {
namespace {

using namespace GUIName;

constexpr int kLanternWalk = 1002;

// Each way a song server can fail ends in the notice and the menu, and nothing of it is kept; the
// same song then loads from the same server once it answers properly.
TEST(UnreliableServerThreaded, EachFailureShowsTheNoticeAndTheSongLoadsOnceTheServerRecovers) {
  const std::string chart = ChartText({Tap(LaneKey::Left, 1), Tap(LaneKey::Right, 2)});
  TempDir outside;
  const std::string local = outside.Write("chart.json", chart).string();
  struct Case {
    const char* name;
    std::function<void(HttpServer&)> fault;
  };
  const Case cases[] = {
      {"stalls", [&](HttpServer& server) { server.Stall("/chart.json", chart); }},
      {"truncates", [&](HttpServer& server) { server.Truncate("/chart.json", chart); }},
      {"redirects to a file",
       [&](HttpServer& server) { server.Redirect("/chart.json", "file://" + local); }},
      {"answers with a page",
       [&](HttpServer& server) {
         server.Serve("/chart.json", "<!DOCTYPE html><html><body>Sign in</body></html>");
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    HttpServer server;
    test.fault(server);
    const auto prepare = [&] {
      Song::Record().isFirstTimePlay = false;
      const auto& levels = ConfigManager::Require<LevelDataVXLCollection>();
      auto& row = const_cast<SongDataVXLData&>(
          levels.GetLevelDataByLevelDataID(kLanternWalk).GetSongData());
      row.LinkJson = server.Url("/chart.json");
    };
    Song song({}, {.fps = 10, .prepare = prepare, .start = false});
    ASSERT_TRUE(song.ReachMenu());
    song.Step(1);
    song.PressOnCard("Lantern Walk", "EditorBinding_PlayBtn");
    ASSERT_TRUE(song.StepUntil([] { return Song::IsShown(GUI_UIDialogHandler); }, 120));
    song.Step(2);
    EXPECT_TRUE(Song::Shows("Download song data error.\n Please check your connection"));
    EXPECT_GE(server.Hits("/chart.json"), 1);
    song.Click("EditorBinding_OK");
    ASSERT_TRUE(song.StepUntil([] { return Song::IsShown(GUI_UIMainMenuHandler); }));
    song.Step(2);
    EXPECT_FALSE(Song::IsShown(GUI_UIGameplayHandler));
    const int songId = ConfigManager::Require<LevelDataVXLCollection>()
                           .GetLevelDataByLevelDataID(kLanternWalk)
                           .SongDataID;
    EXPECT_FALSE(files::Exists(song.DataFile(fmt::format("level_{}", songId))));

    server.Serve("/chart.json", chart);
    song.PressOnCard("Lantern Walk", "EditorBinding_PlayBtn");
    // The second try of a song brings the autoplay offer.
    song.Step(2);
    song.Click("EditorBinding_OnNoThanksButton");
    ASSERT_NO_FATAL_FAILURE(song.Start());
    EXPECT_EQ(LevelManager::Instance()->levelGenerator->levelData->noteList.size(), 2u);
  }
}

// The prefetch gives up on a song whose audio keeps failing while the player, who has tapped PLAY
// during its last attempt, waits for the same download: the level's own attempts go on.
TEST(UnreliableServerThreaded, ASongPlayedDuringThePrefetchsLastAttemptLoadsOnItsOwnAttempts) {
  HttpServer server;
  server.Serve("/lantern.json", ChartText({Tap(LaneKey::Left, 1), Tap(LaneKey::Up, 1.5)}));
  server.Serve("/lantern.wav", WavOf(*SteadyClip(0, 3)));
  // The prefetch's four attempts fail, and so do the first two of the level's.
  server.FailNext("/lantern.wav", 6, 2);
  const auto prepare = [&] {
    Song::Record().isFirstTimePlay = false;
    const auto& levels = ConfigManager::Require<LevelDataVXLCollection>();
    auto& row =
        const_cast<SongDataVXLData&>(levels.GetLevelDataByLevelDataID(kLanternWalk).GetSongData());
    row.LinkJson = server.Url("/lantern.json");
    row.LinkMp3 = server.Url("/lantern.wav");
  };
  Song song({}, {.fps = 10, .prepare = prepare, .start = false});
  ASSERT_TRUE(song.ReachMenu());
  ASSERT_LT(server.Hits("/lantern.wav"), 4);
  ASSERT_TRUE(song.StepUntil([&] { return server.Hits("/lantern.wav") == 4; }));
  song.PressOnCard("Lantern Walk", "EditorBinding_PlayBtn");
  ASSERT_TRUE(song.StepUntil(
      [] { return Song::IsShown(GUI_UIGameplayHandler) || Song::IsShown(GUI_UIDialogHandler); }));
  EXPECT_FALSE(Song::IsShown(GUI_UIDialogHandler));
  ASSERT_NO_FATAL_FAILURE(song.Start());
  EXPECT_EQ(server.Hits("/lantern.wav"), 7);
  EXPECT_EQ(server.Hits("/lantern.json"), 1);
  EXPECT_EQ(LevelManager::Instance()->levelGenerator->levelData->noteList.size(), 2u);
  EXPECT_EQ(SoundManager::Instance()->GetAudioLength(TSystem::MAIN_SOUND_NAME), 3);
}

}  // namespace
}  // namespace lumo
