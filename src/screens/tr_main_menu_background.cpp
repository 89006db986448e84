/*
 * Passes the coin balance and the notice dots' visibility to the header's widgets, without
 * deciding itself when a dot is due.
 */
#include "screens/tr_main_menu_background.h"

#include "app/t_system.h"
#include "engine/object/scene_object.h"
#include "engine/ui/text.h"

namespace lumo {

void TR_MainMenuBackground::DisplayMoneyText() {
  // A copy of the balance at this moment; it must be called again after coins change.
  m_txtMoney->SetText(std::to_string(TSystem::instance()->lumoUserData->coin));
}

void TR_MainMenuBackground::SetNoticeDotLuckyWheel(bool visible) {
  m_noticeDotLuckyWheel->SetActive(visible);
}

void TR_MainMenuBackground::SetNoticeDotDailyReward(bool visible) {
  m_noticeDotDailyReward->SetActive(visible);
}

void TR_MainMenuBackground::SetNoticeDotSkin(bool visible) { m_noticeDotSkin->SetActive(visible); }

}  // namespace lumo
