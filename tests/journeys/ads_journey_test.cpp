#include <gtest/gtest.h>

#include "ads/ad_helper.h"
#include "app/gui/gui_name.h"
#include "app/lumo_user_data.h"
#include "drive/driver.h"
#include "engine/io/network.h"
#include "engine/ui/slider.h"
#include "gameplay/level_manager.h"
#include "gameplay/ui_gameplay.h"
#include "services/house_ad_presenter.h"
#include "support/analytics_events.h"
#include "support/song.h"

namespace lumo {
namespace {

using namespace GUIName;

std::vector<ChartNote> Steady(int count) {
  std::vector<ChartNote> notes;
  for (int i = 0; i < count; ++i) notes.push_back(Tap(static_cast<LaneKey>(i % 4), i * 0.25));
  return notes;
}

bool Showing(HouseAdKind kind) { return HouseAdPresenter::Current().Showing() == kind; }

/// The results of a lost song, as the revive offer begins its countdown.
bool ReachesRevive(Song& song) {
  return song.StepUntil([] { return Song::IsShown(GUI_UIEndGameHandler); }, 40) &&
         Song::Shows("Continue (3)");
}

int Sent(const Song& song, const std::string& name) {
  return static_cast<int>(
      std::ranges::count(SinkNames(song.DataFile("analytics.jsonl"), "analytics"), name));
}

TEST(AdsJourneyThreaded, AWatchedVideoRevivesOnceAndOneClosedEarlyGivesNothing) {
  Song song(Steady(8), {.adsFill = true});
  ASSERT_TRUE(ReachesRevive(song));

  song.Click("EditorBinding_Revive");
  ASSERT_TRUE(Showing(HouseAdKind::Rewarded));
  EXPECT_TRUE(Song::Shows("Ad"));
  song.Step(1);
  song.Click("AdClose");
  EXPECT_FALSE(HouseAdPresenter::Current().Showing());
  EXPECT_TRUE(Song::IsShown(GUI_UIEndGameHandler));
  EXPECT_EQ(Sent(song, "VideoAds_Cancel"), 2);

  // The next video is ready a moment later, and this one is watched to its end.
  song.Step(0.5);
  song.Click("EditorBinding_Revive");
  ASSERT_TRUE(Showing(HouseAdKind::Rewarded));
  song.Step(HouseAdPresenter::kRewardedSeconds + 0.2);
  EXPECT_FALSE(HouseAdPresenter::Current().Showing());
  EXPECT_FALSE(Song::IsShown(GUI_UIEndGameHandler));
  EXPECT_EQ(Song::Hud().battleProcess->Value(), 5);
  EXPECT_EQ(Sent(song, "videoads_finish"), 1);
}

TEST(AdsJourneyThreaded, AWatchedVideoPaysFiveFoldOnce) {
  Song song(Steady(8), {.autoplay = true, .adsFill = true});
  ASSERT_TRUE(song.StepUntil([] { return Song::IsShown(GUI_UIEndGameHandler); }, 40));
  const LevelManager& levels = *LevelManager::Instance();
  const float progress = (levels.currentSongtime + 1) / levels.currentSongtime;
  const auto prize = 2 * static_cast<int64_t>(progress * levels.currentMoneyEarned);
  ASSERT_GT(prize, 0);
  // A won song's results may open behind an interstitial, which closes by itself.
  song.StepUntil([] { return !HouseAdPresenter::Current().Showing(); }, 5);
  song.Step(2);

  song.Click("EditorBinding_AdsClaimButton");
  ASSERT_TRUE(Showing(HouseAdKind::Rewarded));
  song.Step(HouseAdPresenter::kRewardedSeconds + 0.2);
  ASSERT_TRUE(song.StepUntil([] { return Song::IsShown(GUI_UIMainMenuHandler); }, 10));
  EXPECT_EQ(Song::Record().coin, 5 * prize);
}

TEST(AdsJourneyThreaded, HomeFromThePauseScreenGoesThroughAnInterstitialAndItsFailure) {
  for (const bool fill : {true, false}) {
    SCOPED_TRACE(fill ? "fill" : "no fill");
    Song song(Steady(40), {.autoplay = true, .adsFill = fill});
    song.Step(3);  // The first interstitial has loaded.
    // Inside the first break window; letting every request through puts this one to a network.
    AdHelper::Instance()->maxSessionBetweenInterstitial = 1;
    song.Click("EditorBinding_PauseGame");
    song.Step(1);
    song.Click("EditorBinding_Home");
    EXPECT_EQ(Showing(HouseAdKind::Interstitial), fill);
    if (fill) {
      // The song stays paused under the ad, and goes home once it closes.
      const double clock = Song::Clock();
      song.Step(1);
      EXPECT_EQ(Song::Clock(), clock);
      EXPECT_FALSE(Song::IsShown(GUI_UIMainMenuHandler));
      song.Click("AdClose");
    }
    EXPECT_EQ(Sent(song, "fullads_finish"), fill ? 1 : 0);
    EXPECT_EQ(Sent(song, "fullads_show_not_available"), fill ? 0 : 1);
    EXPECT_FALSE(HouseAdPresenter::Current().Showing());
    EXPECT_TRUE(song.StepUntil([] { return Song::IsShown(GUI_UIMainMenuHandler); }, 10));
    EXPECT_FALSE(Song::IsShown(GUI_UIGameplayHandler));
  }
}

TEST(AdsJourneyThreaded, WithNoVideoOrOfflineTheNoticeShowsAndTheGameGoesOn) {
  for (const bool offline : {false, true}) {
    SCOPED_TRACE(offline ? "offline" : "no fill");
    Song song(Steady(8), {.adsFill = offline});
    ASSERT_TRUE(ReachesRevive(song));
    Network::SetOffline(offline);
    song.Click("EditorBinding_Revive");
    EXPECT_FALSE(HouseAdPresenter::Current().Showing());
    EXPECT_TRUE(Song::Shows("No ads available, please try again later!"));
    song.Click("EditorBinding_OK");
    EXPECT_TRUE(Song::IsShown(GUI_UIEndGameHandler));
    song.Step(5);  // "No thanks" comes a little later.
    song.Click("EditorBinding_NoThanksRevive");
    song.Step(2);
    song.Click("EditorBinding_NoThanksResult");
    EXPECT_TRUE(song.StepUntil([] { return Song::IsShown(GUI_UIMainMenuHandler); }, 10));
    Network::SetOffline(false);
  }
}

// A returning player who opens and closes the lucky wheel again and again: inside the break
// windows only every third request may interrupt.
TEST(AdsJourney, ClosingTheWheelAgainAndAgainInterruptsOnlyOnceInThree) {
  Driver driver({.preferences = {{"StorageData", R"({"isFirstTimePlay": false,
      "lastLogin": "2027-03-01T08:00:00", "todayClaimedState": 2})"}}});
  driver.Wait("UIMainMenu", 30);
  // Windows of its own, shorter than the shipped ones; the remote values have been read by now.
  AdHelper& ads = *AdHelper::Instance();
  ads.delayBeforeFirstInterstitial = 30;
  ads.delayBetweenInterstitial = 60;
  ads.maxSessionBetweenInterstitial = 3;
  int interstitials = 0;
  bool showing = false;
  const auto watch = [&](double seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      driver.Frame();
      const bool now = Showing(HouseAdKind::Interstitial);
      interstitials += now && !showing;
      showing = now;
    }
  };
  // The first window after launch is over.
  watch(40);
  ASSERT_FALSE(HouseAdPresenter::Current().Showing());
  constexpr int kClosings = 7;
  for (int i = 0; i < kClosings; ++i) {
    driver.Click("EditorBinding_LuckyWheel");
    watch(1);
    driver.Click("EditorBinding_Close");
    watch(HouseAdPresenter::kShortAdSeconds + 1);
  }
  EXPECT_GE(interstitials, 1);
  EXPECT_LE(interstitials, (kClosings + 2) / 3);
}

}  // namespace
}  // namespace lumo
