/*
 * Plays the daily reward screen over a run of relaunches that move the clock by whole days, with
 * one claim on each. A running total, fed from the reward table, is what the record's coins must
 * equal before and after each claim. The last part asks for the larger claim when no ad is
 * available, then relaunches within the same day to see that the offer is still there.
 */
#include <gmock/gmock.h>

#include "app/gui/gui_manager.h"
#include "app/gui/gui_name.h"
#include "app/lumo_user_data.h"
#include "content/config_manager.h"
#include "content/tables/reward_tables.h"
#include "engine/object/scene_object.h"
#include "screens/tr_claim_daily_reward.h"
#include "screens/tr_main_menu_background.h"
#include "screens/ui_daily_reward.h"
#include "screens/ui_main_menu.h"
#include "screens/widgets/tr_state_visual_toggle.h"
#include "support/song.h"

namespace lumo {
namespace {

using namespace GUIName;

constexpr double kDay = 24 * 3600;

UIDailyReward& Daily() {
  return *GUIManager::instance()->GetGUI<UIDailyReward>(GUI_UIDailyRewardHandler);
}

// The amount comes from the loaded table, so the test holds whatever amounts that table carries.
int AmountOn(int slot) { return ConfigManager::Require<DailyRewardDataCollection>()[slot]->Amount; }

bool ReadyToClaim(int slot) {
  const TR_ClaimDailyReward& shown = *Daily().m_claimSlots[slot];
  return shown.m_buttonsToggle->Object().IsActive() && shown.m_buttonsToggle->IsOn();
}

TEST(DailyReward, ClaimsOverConsecutiveDaysMoveOnAndAGapStartsAgain) {
  Song song({Tap(LaneKey::Left, 1)},
            {.fps = 20, .prepare = [] { Song::Record().isFirstTimePlay = false; }, .start = false});
  // Days since the first launch, and the slot that each offers.
  const std::vector<std::pair<int, int>> days = {{0, 0}, {1, 1}, {2, 2}, {4, 0},
                                                 {5, 1}, {6, 2}, {7, 3}, {8, 4}};
  int64_t coins = 0;
  int lastDay = 0;
  for (const auto& [day, slot] : days) {
    SCOPED_TRACE(::testing::Message() << "day " << day);
    // The clock moves by the gap since the previous launch: from day 2 to day 4 that is two days,
    // so a day is missed and the slot falls back to 0. Day 0 uses the launch that Song has already
    // made.
    if (day > 0) song.Relaunch((day - lastDay) * kDay);
    lastDay = day;
    ASSERT_TRUE(song.StepUntil([] { return Song::IsShown(GUI_UIDailyRewardHandler); }));
    song.Step(1);
    EXPECT_EQ(Song::Record().dayIndex, slot);
    EXPECT_EQ(Song::Record().coin, coins);
    for (int k = 0; k < static_cast<int>(Daily().m_claimSlots.size()); ++k) {
      EXPECT_EQ(ReadyToClaim(k), k == slot) << k;
      // Slots before today's bear the stamp. On day 4 the slot is 0 again, so no stamp may be left
      // from the first run.
      EXPECT_EQ(Daily().m_claimSlots[k]->m_claimedStamp->IsActive(), k < slot) << k;
    }
    song.Click("EditorBinding_Claim");
    // However fast it is pressed again, it pays once.
    Daily().m_claimSlots[slot]->EditorBinding_Claim();
    coins += AmountOn(slot);
    EXPECT_EQ(Song::Record().coin, coins);
    // This is the state after the plain claim, while the five-fold one is still open.
    EXPECT_EQ(Song::Record().todayClaimedState, ClaimState::ClaimedX5);
    song.Step(2);
  }

  // Without an ad the five-fold claim is told so and stays open, after a relaunch too.
  song.Click("EditorBinding_ClaimX5");
  song.Step(1);
  EXPECT_TRUE(Song::Shows("No ads available, please try again later!"));
  EXPECT_EQ(Song::Record().todayClaimedState, ClaimState::ClaimedX5);
  // A minute later it is still the same reward day, so the menu comes up without the reward screen
  // and the index stays at 4. The screen then has to be opened by its button.
  song.Relaunch(60);
  ASSERT_TRUE(song.StepUntil([] { return Song::IsShown(GUI_UIMainMenuHandler); }));
  song.Step(1);
  EXPECT_FALSE(Song::IsShown(GUI_UIDailyRewardHandler));
  EXPECT_EQ(Song::Record().coin, coins);
  EXPECT_EQ(Song::Record().dayIndex, 4);
  song.Click("EditorBinding_DailyReward");
  song.Step(1);
  const TR_ClaimDailyReward& today = *Daily().m_claimSlots[4];
  EXPECT_TRUE(today.m_buttonsToggle->Object().IsActive());
  EXPECT_FALSE(today.m_buttonsToggle->IsOn());
  EXPECT_TRUE(Song::Shows("special gift"));
  song.Click("EditorBinding_Close");
  song.Step(1);
  EXPECT_FALSE(Song::IsShown(GUI_UIDailyRewardHandler));
  // The coins of every burst have landed and are gone.
  for (const auto& slot : Daily().m_claimSlots) EXPECT_TRUE(slot->startPos->Children().empty());
}

}  // namespace
}  // namespace lumo
