/*
 * Counts taps on a hidden trigger until the panel opens, then applies each cheat straight to the
 * player record or to flags on LevelManager. Cheats that change what the main menu displays also
 * refresh it if it exists. Most of them end with a line in the panel's log, which only ever grows.
 */
#include "screens/tr_cheat_manager.h"

#include "ads/ad_helper.h"
#include "app/gui/gui_manager.h"
#include "app/gui/gui_name.h"
#include "app/storage/user_data.h"
#include "app/t_system.h"
#include "engine/io/preferences.h"
#include "engine/object/scene_object.h"
#include "engine/ui/text.h"
#include "gameplay/level_manager.h"
#include "screens/ui_main_menu.h"
#include "screens/widgets/tr_state_visual_toggle.h"

namespace lumo {
namespace {

LumoUserData& Record() { return *TSystem::instance()->lumoUserData; }

Ref<UIMainMenu> Menu() {
  return GUIManager::instance()->GetGUI<UIMainMenu>(GUIName::GUI_UIMainMenuHandler);
}

}  // namespace

void tr_CheatManager::OnEnable() { Object().SetActive(false); }

void tr_CheatManager::CheatToggle() {
  const int threshold = m_toggleCountBeforeDisplay;
  // Handled apart because 0 cannot be a divisor below; taps are still counted.
  if (threshold == 0) {
    m_toggleCount += 1;
    return;
  }
  // With a threshold of 7 the count runs 1 to 6, and the seventh tap gives (6 + 1) % 7 = 0, which
  // opens the panel and starts the next round. A threshold of -1 holds the count at 0, so every
  // tap opens it.
  m_toggleCount = threshold == -1 ? 0 : (m_toggleCount + 1) % threshold;
  if (m_toggleCount == 0) internal_ShowCheat();
}

void tr_CheatManager::internal_ShowCheat() {
  if (m_cheatUI) m_cheatUI->SetActive(true);
}

void tr_CheatManager::Log(const std::string& text) {
  if (m_logText) m_logText->SetText(std::string(m_logText->GetText()) + "\n" + text);
}

void tr_CheatManager::cheat_UnlockAllSongs() {
  LevelManager& levels = *LevelManager::Instance();
  levels.enableUnlockSongs = true;
  if (auto menu = Menu()) menu->LoadTabContent(levels.currentTabID);
  Log("Every song unlocked");
}

void tr_CheatManager::cheat_GetMoney() {
  Record().AddCoin(kCoinGift);
  if (auto menu = Menu()) menu->DisplayCoin();
  Log("Coins: " + std::to_string(Record().coin));
}

void tr_CheatManager::cheat_ResetMoney() {
  Record().coin = 0;
  if (auto menu = Menu()) menu->DisplayCoin();
  Log("Coins: 0");
}

void tr_CheatManager::cheat_AutoPlay() {
  m_autoPlayToggle->Toggle();
  // Read after the toggle has flipped, so the flag follows the state now shown.
  LevelManager::Instance()->enableAutoPlay = m_autoPlayToggle->IsOn();
  Log(m_autoPlayToggle->IsOn() ? "Autoplay on" : "Autoplay off");
}

void tr_CheatManager::cheat_NoAds() {
  m_noAdsToggle->Toggle();
  LevelManager::Instance()->enableNoAds = m_noAdsToggle->IsOn();
  if (const Ref<AdHelper> ads = AdHelper::Find()) {
    if (m_noAdsToggle->IsOn()) {
      ads->HideBannerAds();
    } else {
      ads->ShowBannerAds();
    }
  }
  Log(m_noAdsToggle->IsOn() ? "Ads skipped" : "Ads shown");
}

void tr_CheatManager::ClearData() {
  Preferences::DeleteAll();
  if (const Ref<UserData> data = TSystem::instance()->userData) {
    // The parts held in memory are reset along with the store, as they would otherwise keep their
    // old values.
    data->genericData.reset();
    data->sessionData.reset();
    data->upgradeData.reset();
    data->inventoryData.reset();
    data->settingData.reset();
  }
  cheat_Close();
}

void tr_CheatManager::cheat_Close() {
  if (m_cheatUI) m_cheatUI->SetActive(false);
}

}  // namespace lumo
