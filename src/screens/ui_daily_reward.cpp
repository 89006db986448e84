/*
 * Draws the streak's slots from the player record and the reward table, and keeps the analytics
 * location in step with the screen opening and closing. Show redraws the slots before the base
 * class shows the screen; the record is only read here.
 */
#include "screens/ui_daily_reward.h"

#include <algorithm>

#include "analytics/game_tracking_global.h"
#include "analytics/game_tracking_manager.h"
#include "app/lumo_user_data.h"
#include "app/t_system.h"
#include "audio/sound_manager.h"
#include "content/config_manager.h"
#include "content/tables/reward_tables.h"
#include "gameplay/level_manager.h"
#include "screens/tr_claim_daily_reward.h"

namespace lumo {

bool UIDailyReward::Show(const GUIParams& params) {
  GameTrackingManager::Instance()->ftueTracking.OpenUIDailyReward();
  GameTrackingGlobalVariables::location = "DailyReward";
  ShowDayStreak();
  return GUIBase::Show(params);
}

void UIDailyReward::Hide(const GUIParams& params) {
  GameTrackingManager::Instance()->ftueTracking.CloseUIDailyReward();
  GameTrackingGlobalVariables::location = "Mainmenu";
  GUIBase::Hide(params);
}

void UIDailyReward::ShowDayStreak() {
  const LumoUserData& record = *TSystem::instance()->lumoUserData;
  const auto& table = ConfigManager::Require<DailyRewardDataCollection>();
  // Slots without a row stay dark, and a streak past the last slot counts from the first again.
  const int slots = std::min(static_cast<int>(m_claimSlots.size()), table.Count());
  // With 7 slots a dayIndex of 9 gives 2, the third slot. A negative index counts as 0, and the
  // test for no slots avoids a division by zero.
  const int today = slots > 0 ? std::max(record.dayIndex, 0) % slots : 0;
  for (int k = 0; k < static_cast<int>(m_claimSlots.size()); ++k) {
    TR_ClaimDailyReward* slot = m_claimSlots[k].Get();
    if (!slot) continue;
    slot->Object().SetActive(k < slots);
    // Past this point k is below table.Count(), so both row reads are in range.
    if (k >= slots) continue;
    slot->SetSlotValue(table[k]->Day, table[k]->Amount, slots);
    // Other days are drawn by position alone. Only today's slot reads the claim state, and a state
    // other than the two named shows as claimed.
    if (k > today) {
      slot->SetSlotNotClaimed();
    } else if (k < today) {
      slot->SetSlotClaimed();
    } else if (record.todayClaimedState == ClaimState::ClaimedFree) {
      slot->SetSlotReadyToClaim();
    } else if (record.todayClaimedState == ClaimState::ClaimedX5) {
      slot->SetSlotReadyToClaimX5();
    } else {
      slot->SetSlotClaimed();
    }
  }
}

void UIDailyReward::EditorBinding_Close() {
  SoundManager::Instance()->PlayCancelSound();
  LevelManager::Instance()->ShowInterstitial("DailyReward");
  Hide();
}

}  // namespace lumo
