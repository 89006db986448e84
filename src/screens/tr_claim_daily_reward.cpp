/*
 * Draws one day's slot and pays its two claims. The record's todayClaimedState drives the order:
 * ClaimedFree means the free claim is still open, ClaimedX5 that the five-fold one is open, and
 * AllClaimed that nothing is left. Each claim checks that state, pays, moves it one step on and
 * only then refreshes the menu. The slot's own m_isToday must also be set, which the
 * SetSlotReadyToClaim methods do.
 */
#include "screens/tr_claim_daily_reward.h"

#include <fmt/format.h>

#include "analytics/game_tracking_manager.h"
#include "app/gui/gui_manager.h"
#include "app/gui/gui_name.h"
#include "app/lumo_user_data.h"
#include "app/t_system.h"
#include "audio/sound_manager.h"
#include "engine/animation/tween.h"
#include "engine/object/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/level_manager.h"
#include "screens/ui_main_menu.h"
#include "screens/widgets/coin_burst.h"
#include "screens/widgets/tr_state_visual_toggle.h"

namespace lumo {
namespace {

LumoUserData& Record() { return *TSystem::instance()->lumoUserData; }

void RefreshMenu() {
  if (const auto menu =
          GUIManager::instance()->GetGUI<UIMainMenu>(GUIName::GUI_UIMainMenuHandler)) {
    menu->DisplayCoin();
    menu->SetNoticeDotDailyReward();
  }
}

void Show(const Ref<SceneObject>& object, bool visible) {
  if (object) object->SetActive(visible);
}

}  // namespace

void TR_ClaimDailyReward::SetSlotValue(int day, int money, int totalSlots) {
  if (m_TitleText) m_TitleText->SetText(fmt::format("day {0}", day));
  m_money = money;
  // The last day hides its amount: day 7 of 7 reads "special gift", while day 3 worth 300 reads
  // "+300". The amount is kept in m_money either way and is what a claim pays.
  if (m_moneyText)
    m_moneyText->SetText(day == totalSlots ? "special gift" : fmt::format("+{0}", money));
}

void TR_ClaimDailyReward::ShowButtons(bool visible) {
  if (m_buttonsToggle) m_buttonsToggle->Object().SetActive(visible);
}

// The bare look, which the other states build on: they call this first, so nothing from an earlier
// state stays visible when a slot is set again.
void TR_ClaimDailyReward::SetSlotNotClaimed() {
  m_isToday = false;
  Show(m_claimedShadow, false);
  Show(m_claimedStamp, false);
  if (m_lightBGEffect) m_lightBGEffect->Object().SetActive(false);
  ShowButtons(false);
}

void TR_ClaimDailyReward::SetSlotClaimed() {
  SetSlotNotClaimed();
  Show(m_claimedShadow, true);
  Show(m_claimedStamp, true);
  // Goes straight to the size at which the claim animation ends, so a slot claimed earlier looks
  // the same as one claimed just now.
  if (m_claimedStamp) m_claimedStamp->GetTransform().SetLocalScale(m_EndEffectScale);
}

void TR_ClaimDailyReward::SetSlotReadyToClaim() {
  SetSlotNotClaimed();
  m_isToday = true;
  if (m_lightBGEffect) {
    m_lightBGEffect->Object().SetActive(true);
    m_lightBGEffect->color = m_claimColor;
  }
  ShowButtons(true);
  if (m_buttonsToggle) m_buttonsToggle->SetState(true);
}

void TR_ClaimDailyReward::SetSlotReadyToClaimX5() {
  // Starts from the free-claim look and changes only the tint and the button, so m_isToday is set
  // here too.
  SetSlotReadyToClaim();
  if (m_lightBGEffect) m_lightBGEffect->color = m_claimX5Color;
  if (m_buttonsToggle) m_buttonsToggle->SetState(false);
}

void TR_ClaimDailyReward::EditorBinding_Claim() {
  LumoUserData& record = Record();
  // Each claim pays once, however fast the button is pressed.
  if (!m_isToday || record.todayClaimedState != ClaimState::ClaimedFree) return;
  GameTrackingManager::Instance()->ftueTracking.ClaimDailyReward();
  record.AddCoin(m_money);
  // Moved on before the menu refreshes. A second press then fails the check above, and this same
  // slot now waits for the five-fold claim.
  record.todayClaimedState = ClaimState::ClaimedX5;
  RefreshMenu();
  DisplayMoneyEffect();
  if (m_lightBGEffect) m_lightBGEffect->color = m_claimX5Color;
  SoundManager::Instance()->PlayDailyClaimSound();
  if (m_buttonsToggle) m_buttonsToggle->SetState(false);
}

void TR_ClaimDailyReward::EditorBinding_ClaimX5() {
  if (!m_isToday || Record().todayClaimedState != ClaimState::ClaimedX5) return;
  LevelManager::Instance()->ShowRewardedVideo(TiedTo(this, [this](bool) {
    // Checked again, so that two answers cannot both pay.
    LumoUserData& record = Record();
    if (!m_isToday || record.todayClaimedState != ClaimState::ClaimedX5) return;
    GameTrackingManager::Instance()->ftueTracking.ClaimX5DailyReward();
    // Widened before multiplying, so the product cannot overflow an int. It comes on top of the
    // free claim: for 200 coins, 200 were paid before and 1000 now, 1200 in all.
    record.AddCoin(5 * static_cast<int64_t>(m_money));
    record.todayClaimedState = ClaimState::AllClaimed;
    m_isToday = false;
    RefreshMenu();
    if (m_claimedStamp) {
      // The stamp appears at 1.5 times its size and shrinks to 0.8, so the start scale has to be
      // set before it is shown.
      m_claimedStamp->GetTransform().SetLocalScale(m_startEffectScale);
      Show(m_claimedStamp, true);
      Show(m_claimedShadow, true);
      tween::Scale(*m_claimedStamp, Vec3(m_EndEffectScale), m_scaleDuration);
    }
    DisplayMoneyEffect();
    if (m_lightBGEffect) m_lightBGEffect->Object().SetActive(false);
    SoundManager::Instance()->PlayDailyClaimSound();
    ShowButtons(false);
  }));
}

void TR_ClaimDailyReward::DisplayMoneyEffect() {
  if (m_effectCount > 0 && startPos && endPos)
    coin_burst::Fly(*startPos, *endPos, coinTemplate, m_effectCount);
}

}  // namespace lumo
