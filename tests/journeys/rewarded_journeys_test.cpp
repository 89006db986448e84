// Journeys through every reward that a watched video pays, each checked again after a relaunch.
#include <gmock/gmock.h>

#include "app/gui/gui_manager.h"
#include "app/gui/gui_name.h"
#include "app/lumo_user_data.h"
#include "content/config_manager.h"
#include "content/tables/level_table.h"
#include "content/tables/reward_tables.h"
#include "engine/core/date_time.h"
#include "engine/host/input_feed.h"
#include "engine/object/scene_object.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_frame.h"
#include "gameplay/level_manager.h"
#include "screens/skins/tr_skin_tab.h"
#include "screens/skins/ui_skin.h"
#include "screens/tr_autoplay_popup.h"
#include "screens/ui_generic_popup.h"
#include "services/house_ad_presenter.h"
#include "support/analytics_events.h"
#include "support/song.h"

namespace lumo {
namespace {

using namespace GUIName;

constexpr int kClockwork = 1009, kMarsh = 1006, kDisco = 1007, kFirstSpark = 1002;
const DateTime kNow = DateTime::FromParts(2027, 3, 1, 9);

const LevelDataVXLData& Level(int id) {
  return ConfigManager::Require<LevelDataVXLCollection>().GetLevelDataByLevelDataID(id);
}

/// A returning player whose day is already paid, with ads to be had.
SongOptions Returning(std::function<void()> prepare = {}) {
  return {.fps = 20,
          .adsFill = true,
          .prepare =
              [prepare] {
                DateTime::SetNow(kNow);
                LumoUserData& record = Song::Record();
                record.isFirstTimePlay = false;
                record.lastLogin = kNow;
                record.todayClaimedState = ClaimState::AllClaimed;
                if (prepare) prepare();
              },
          .start = false};
}

/// The menu, once the ad that may open the app has closed by itself.
void ReachMenu(Song& song) {
  ASSERT_TRUE(song.StepUntil([] { return Song::IsShown(GUI_UIMainMenuHandler); }));
  ASSERT_TRUE(song.StepUntil([] { return !HouseAdPresenter::Current().Showing(); }, 10));
  song.Step(1);
}

/// A button of the card that shows that title.
SceneObject* OnCard(std::string_view title, std::string_view button) {
  for (const ui::VisibleObject& shown : ui::VisibleObjects()) {
    const auto* text = shown.object->Get<ui::Text>();
    if (shown.object->Name() == "Title" && text && text->GetText() == title)
      return shown.object->Parent()->Find("Buttons/" + std::string(button));
  }
  return nullptr;
}

SceneObject* Named(SceneObject& root, std::string_view name) {
  for (SceneObject* child : root.Children()) {
    if (child->Name() == name) return child;
    if (SceneObject* found = Named(*child, name)) return found;
  }
  return nullptr;
}

/// Waits for the rewarded video to open, and sits it out to its reward.
void WatchVideo(Song& song) {
  ASSERT_TRUE(song.StepUntil(
      [] { return HouseAdPresenter::Current().Showing() == HouseAdKind::Rewarded; }, 3));
  song.Step(HouseAdPresenter::kRewardedSeconds + 0.2);
  ASSERT_FALSE(HouseAdPresenter::Current().Showing());
}

std::vector<std::string> Sent(const Song& song) {
  return SinkNames(song.DataFile("analytics.jsonl"), "analytics");
}

int Count(const std::vector<std::string>& names, std::string_view name) {
  return static_cast<int>(std::ranges::count(names, name));
}

/// Where that name is first sent, or -1.
int IndexOf(const std::vector<std::string>& names, std::string_view name) {
  const auto found = std::ranges::find(names, name);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

TEST(RewardedJourneyThreaded, ASongUnlockedByAVideoStartsAndStaysUnlocked) {
  // The coin songs ahead of it are owned, so that the video song leads the list.
  Song song({Tap(LaneKey::Left, 1)}, Returning([] {
              auto& free = Song::Record().m_FreeLevels;
              free.insert(free.end(), {kMarsh, kDisco});
            }));
  ReachMenu(song);
  song.Touch(OnCard("Clockwork Bounce", "EditorBinding_PlayAdsBtn"));
  WatchVideo(song);
  song.Start();
  const LevelManager& levels = *LevelManager::Instance();
  EXPECT_EQ(levels.currentLevelDetail->levelData, &Level(kClockwork));
  EXPECT_TRUE(Song::Record().IsFreeLevel(Level(kClockwork)));

  // The start is reported in this order, once each, and the video's time with it.
  const std::vector<std::string> sent = Sent(song);
  const std::string tab = levels.currentTabID;
  const std::vector<std::string> starts = {"level_start", "song_start_tab_" + tab,
                                           "song_start_enemy_" + Level(kClockwork).EnemyId};
  int last = -1;
  for (const std::string& name : starts) {
    EXPECT_EQ(Count(sent, name), 1) << name;
    EXPECT_GT(IndexOf(sent, name), last) << name;
    last = IndexOf(sent, name);
  }
  EXPECT_EQ(Count(sent, "rewarded_video_show"), 1);
  EXPECT_EQ(Count(sent, "time_in_rv"), 1);

  song.Relaunch();
  ReachMenu(song);
  const LumoUserData& record = Song::Record();
  EXPECT_TRUE(record.IsFreeLevel(Level(kClockwork)));
  EXPECT_TRUE(record.IsPlayedLevel(Level(kClockwork)));
}

TEST(RewardedJourneyThreaded, TheShopTheWheelAndTheDailyRewardPayForWatchedVideos) {
  // Yesterday's reward was taken, so that today's opens over the menu.
  Song song({Tap(LaneKey::Left, 1)}, Returning([] {
              Song::Record().lastLogin = DateTime::FromParts(2027, 2, 28, 9);
              Song::Record().todayClaimedState = ClaimState::ClaimedFree;
            }));
  ASSERT_TRUE(song.StepUntil([] { return Song::IsShown(GUI_UIDailyRewardHandler); }));
  ASSERT_TRUE(song.StepUntil([] { return !HouseAdPresenter::Current().Showing(); }, 10));
  song.Step(1);
  const int today = Song::Record().dayIndex;
  const int amount = ConfigManager::Require<DailyRewardDataCollection>()[today]->Amount;
  song.Click("EditorBinding_Claim");
  song.Step(1);
  song.Click("EditorBinding_ClaimX5");
  WatchVideo(song);
  LumoUserData& record = Song::Record();
  EXPECT_EQ(record.coin, 6 * amount);
  EXPECT_EQ(record.todayClaimedState, ClaimState::AllClaimed);
  song.Click("EditorBinding_Close");
  // Closing the daily screen may bring an interstitial, which closes by itself.
  ASSERT_TRUE(song.StepUntil([] { return !HouseAdPresenter::Current().Showing(); }, 10));
  song.Step(1);

  // The wheel, for a video: it turns, and pays where it stops.
  const int64_t beforeSpin = record.coin;
  song.Click("EditorBinding_LuckyWheel");
  song.Step(1);
  song.Click("EditorBinding_AdsSpin");
  WatchVideo(song);
  song.Step(6);
  const int64_t afterSpin = record.coin;
  EXPECT_GT(afterSpin, beforeSpin);
  song.Click("EditorBinding_Close");
  ASSERT_TRUE(song.StepUntil([] { return !HouseAdPresenter::Current().Showing(); }, 10));
  song.Step(1);

  // A skin of three videos is owned after the third.
  song.Click("EditorBinding_Skin");
  song.Step(1);
  ASSERT_TRUE(Song::IsShown(GUI_UISkinHandler));
  auto& shop = *GUIManager::instance()->GetGUI<UISkin>(GUI_UISkinHandler);
  SceneObject* frost = Named(*shop.GetTab(TypeOfSkin::BF)->m_skinContentController, "BFFrost");
  ASSERT_NE(frost, nullptr);
  for (int watched = 1; watched <= 3; ++watched) {
    SCOPED_TRACE(watched);
    EXPECT_FALSE(record.IsFreeSkin("BFFrost"));
    song.Touch(Named(*frost, "editorBinding_GetSkinWatchAds"));
    WatchVideo(song);
    EXPECT_EQ(record.allSkinDatas.at("BFFrost").AdsWatched, watched);
    song.Step(0.5);
  }
  EXPECT_TRUE(record.IsFreeSkin("BFFrost"));
  const std::vector<std::string> sent = Sent(song);
  for (const char* name :
       {"watched_rv_skin_BFFrost_1", "watched_rv_skin_BFFrost_2", "watched_rv_skin_BFFrost_3"})
    EXPECT_EQ(Count(sent, name), 1) << name;

  song.Relaunch(60);
  ReachMenu(song);
  const LumoUserData& after = Song::Record();
  EXPECT_EQ(after.coin, afterSpin);
  EXPECT_EQ(after.todayClaimedState, ClaimState::AllClaimed);
  EXPECT_TRUE(after.IsFreeSkin("BFFrost"));
  EXPECT_EQ(after.allSkinDatas.at("BFFrost").AdsWatched, 3);
  EXPECT_FALSE(Song::IsShown(GUI_UIDailyRewardHandler));
}

TEST(RewardedJourneyThreaded, AnAcceptedAutoplayOfferPlaysTheSongByItself) {
  Song song({Tap(LaneKey::Left, 1)},
            Returning([] { LevelManager::Instance()->AutoplayIndex = 2; }));
  ReachMenu(song);
  song.Touch(OnCard("Lantern Walk", "EditorBinding_PlayBtn"));
  // The card's own interstitial may come first, and close by itself.
  ASSERT_TRUE(song.StepUntil(
      [] {
        const Ref<UIGenericPopup> host = UIGenericPopup::Instance;
        return host && host->AutoplayPopup()->Object().IsActive();
      },
      10));
  song.Step(0.5);
  song.Click("EditorBinding_OnAutoplayButton");
  WatchVideo(song);
  song.Start();
  EXPECT_TRUE(LevelManager::Instance()->enableAutoPlay);
  EXPECT_EQ(LevelManager::Instance()->currentLevelDetail->levelData, &Level(kFirstSpark));
  // The song plays its own chart, every note of it on time.
  ASSERT_TRUE(song.StepUntil([] { return Song::IsShown(GUI_UIEndGameHandler); }, 120));
  EXPECT_THAT(song.tiers,
              testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(ScoreTier::SICK)));

  song.Relaunch();
  ReachMenu(song);
  EXPECT_TRUE(Song::Record().IsPlayedLevel(Level(kFirstSpark)));
  EXPECT_FALSE(LevelManager::Instance()->enableAutoPlay);
}

}  // namespace
}  // namespace lumo
