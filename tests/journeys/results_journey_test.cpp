#include <gtest/gtest.h>

#include "app/gui/gui_name.h"
#include "app/lumo_user_data.h"
#include "content/tables/level_table.h"
#include "engine/host/application.h"
#include "gameplay/level_manager.h"
#include "support/song.h"

namespace lumo {
namespace {

using namespace GUIName;

int TutorialStars() {
  return Song::Record().GetLevelStar(LevelDataVXLCollection::kTutorialLevelId);
}

void Background(bool paused) { Application::SetPaused(PauseReason::Background, paused); }

TEST(ResultsJourney, AWinIsPaidOnceWhenTheGameIsLeftOnItsResults) {
  enum class Leave { BackgroundThenBack, BackgroundThenKilled, Quit };
  for (const Leave leave : {Leave::BackgroundThenBack, Leave::BackgroundThenKilled, Leave::Quit}) {
    SCOPED_TRACE(static_cast<int>(leave));
    Song song({Tap(LaneKey::Left, 0.5), Tap(LaneKey::Right, 1)}, {.autoplay = true});
    ASSERT_TRUE(song.StepUntil([] { return Song::IsShown(GUI_UIEndGameHandler); }, 20));
    const LevelManager& levels = *LevelManager::Instance();
    const float progress = (levels.currentSongtime + 1) / levels.currentSongtime;
    const auto prize = 2 * static_cast<int64_t>(progress * levels.currentMoneyEarned);
    ASSERT_GT(prize, 0);
    const int64_t coins = Song::Record().coin;
    ASSERT_EQ(TutorialStars(), 0);
    song.Step(1);

    if (leave == Leave::Quit) {
      song.Relaunch();
    } else {
      Background(true);
      EXPECT_EQ(Song::Record().coin, coins + prize);
      if (leave == Leave::BackgroundThenKilled) song.Relaunch(0, Driver::Exit::Kill);
    }
    if (leave == Leave::BackgroundThenBack) {
      song.Step(1);
      Background(false);
      song.Step(3);
      song.Click("EditorBinding_NoThanksResult");
    }
    ASSERT_TRUE(song.ReachMenu());
    EXPECT_EQ(Song::Record().coin, coins + prize);
    EXPECT_EQ(TutorialStars(), 3);
    // And nothing more after another launch.
    song.Relaunch();
    ASSERT_TRUE(song.ReachMenu());
    EXPECT_EQ(Song::Record().coin, coins + prize);
  }
}

}  // namespace
}  // namespace lumo
