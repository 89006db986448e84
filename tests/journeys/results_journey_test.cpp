/*
 * Checks that a finished song's outcome is kept when the player leaves the game while its results
 * are showing. Each way of leaving gets a fresh Song, played to the results screen, then sent to
 * the background, killed or relaunched. The record is read again once the menu is reached, to show
 * that coins, stars and the count of played levels were each granted once.
 */
#include <gtest/gtest.h>

#include "app/gui/gui_manager.h"
#include "app/gui/gui_name.h"
#include "app/lumo_user_data.h"
#include "content/tables/level_table.h"
#include "engine/host/application.h"
#include "engine/ui/text.h"
#include "gameplay/game_play_constant.h"
#include "gameplay/level_manager.h"
#include "screens/ui_end_game.h"
#include "screens/widgets/tr_state_visual_toggle.h"
#include "services/house_ad_presenter.h"
#include "support/song.h"

namespace lumo {
namespace {

using namespace GUIName;

int TutorialStars() {
  return Song::Record().GetLevelStar(LevelDataVXLCollection::kTutorialLevelId);
}

void Background(bool paused) { Application::SetPaused(PauseReason::Background, paused); }

// A kill follows the pause directly, so what survives it must have been saved by the pause itself.
enum class Leave { BackgroundThenBack, BackgroundThenKilled, Quit };

UIEndGame& Results() { return *GUIManager::instance()->GetGUI<UIEndGame>(GUI_UIEndGameHandler); }

TEST(ResultsJourney, AWinIsPaidOnceWhenTheGameIsLeftOnItsResults) {
  for (const Leave leave : {Leave::BackgroundThenBack, Leave::BackgroundThenKilled, Leave::Quit}) {
    SCOPED_TRACE(static_cast<int>(leave));
    Song song({Tap(LaneKey::Left, 0.5), Tap(LaneKey::Right, 1)}, {.autoplay = true});
    ASSERT_TRUE(song.StepUntil([] { return Song::IsShown(GUI_UIEndGameHandler); }, 20));
    const LevelManager& levels = *LevelManager::Instance();
    const float progress = (levels.currentSongtime + 1) / levels.currentSongtime;
    // The cast cuts the fraction before doubling: a progress of 1.25 on 50 coins gives 62.5, then
    // 62, then 124, not 125.
    const auto prize = 2 * static_cast<int64_t>(progress * levels.currentMoneyEarned);
    ASSERT_GT(prize, 0);
    const int64_t coins = Song::Record().coin;
    // The results are showing but no star is recorded yet, so the stars found later come from
    // leaving.
    ASSERT_EQ(TutorialStars(), 0);
    song.Step(1);

    if (leave == Leave::Quit) {
      song.Relaunch();
    } else {
      Background(true);
      // Paid on going to the background, without waiting for the return.
      EXPECT_EQ(Song::Record().coin, coins + prize);
      if (leave == Leave::BackgroundThenKilled) song.Relaunch(0, Driver::Exit::Kill);
    }
    if (leave == Leave::BackgroundThenBack) {
      song.Step(1);
      Background(false);
      song.Step(3);
      // Declining after the return goes through the results' own exit, which must not pay the
      // prize again.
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

// A long hold scores without easing the bar; every note after it is missed, through every revive
// that the results offer, so that the song ends in a loss that has earned a star.
TEST(ResultsJourneyThreaded, AFinalLossKeepsItsStarsWhenTheGameIsLeftOnItsResults) {
  std::vector<ChartNote> notes{Tap(LaneKey::Up, 0.5, 6)};
  // The hold lasts from 0.5 to 6.5 seconds; these follow every quarter second from 7.5 to 27.25,
  // cycling through the four lanes.
  for (int i = 0; i < 80; ++i) notes.push_back(Tap(static_cast<LaneKey>(i % 4), 7.5 + i * 0.25));
  for (const Leave leave : {Leave::BackgroundThenKilled, Leave::Quit}) {
    SCOPED_TRACE(static_cast<int>(leave));
    Song song(notes, {.fps = 20, .adsFill = true});
    song.RunTo(0.5);
    song.Press(LaneKey::Up);
    song.RunTo(6.55);
    song.Release(LaneKey::Up);

    int losses = 0;
    // Each pass is one loss; the loop ends at the first results screen that offers no revive.
    for (;;) {
      ASSERT_TRUE(song.StepUntil([] { return Song::IsShown(GUI_UIEndGameHandler); }, 40));
      ++losses;
      song.Step(0.5);
      if (!Results().reviveToggle->IsOn()) break;
      song.Click("EditorBinding_Revive");
      song.Step(HouseAdPresenter::kRewardedSeconds + 0.2);
      ASSERT_FALSE(Song::IsShown(GUI_UIEndGameHandler)) << "after loss " << losses;
    }
    // Every loss but the last was revived, so a limit of 1 would mean three losses and two
    // revives.
    EXPECT_EQ(losses, GamePlayConstant::Instance()->LIMIT_REVIVE_TIME + 2);
    const float ratio =
        std::stof(Results().m_loseScoreText->GetText()) / LevelManager::Instance()->maxScoreLevel;
    const GamePlayConstant& constants = *GamePlayConstant::Instance();
    // Each threshold reached adds one: a ratio that meets the first two but not the third gives 2
    // stars.
    const int stars = (ratio >= constants.ONE_STAR) + (ratio >= constants.TWO_STAR) +
                      (ratio >= constants.THREE_STAR);
    ASSERT_GE(stars, 1);
    // The loss is already counted before the game is left, and the same value after the relaunch
    // shows that it isn't counted twice.
    EXPECT_EQ(Song::Record().totalLevelsPlayed, 1);

    if (leave == Leave::Quit) {
      song.Relaunch();
    } else {
      Background(true);
      song.Relaunch(0, Driver::Exit::Kill);
    }
    ASSERT_TRUE(song.ReachMenu());
    EXPECT_EQ(Song::Record().totalLevelsPlayed, 1);
    EXPECT_EQ(TutorialStars(), stars);
    // One pair in all, so neither the revives nor the relaunch added a second entry.
    EXPECT_EQ(Song::Record().m_LevelStars.pairs.size(), 1);
  }
}

}  // namespace
}  // namespace lumo
