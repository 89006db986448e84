/*
 * Keeps the unlock state of a skin in step with the player record and turns it into the buttons to
 * show. A SkinUnlock is a working copy: Load or Reload fills it from the record, Refresh, Buy and
 * the ad methods change it, and Save writes it back. Ownership itself lives in the record's
 * free-skin list, which Refresh asks first. Since several copies of one skin can exist, a holder
 * must reload after another copy has been saved.
 */
#include "screens/skins/skin_unlock.h"

#include "analytics/ftue_tracking.h"
#include "analytics/ftue_tracking_const.h"
#include "analytics/game_tracking_manager.h"
#include "analytics/product_tracking.h"
#include "app/gui/gui_manager.h"
#include "app/gui/gui_name.h"
#include "app/t_system.h"
#include "content/tables/skin_table.h"
#include "engine/core/text.h"
#include "gameplay/level_manager.h"
#include "screens/skins/ui_skin.h"
#include "screens/ui_dialog.h"
#include "screens/ui_main_menu.h"

namespace lumo {
namespace {

LumoUserData& Record() { return *TSystem::instance()->lumoUserData; }

/// The coin displays of the menu and of the shop, each once its screen exists.
void DisplayCoins() {
  const GUIManager& screens = *GUIManager::instance();
  if (auto menu = screens.GetGUI<UIMainMenu>(GUIName::GUI_UIMainMenuHandler)) menu->DisplayCoin();
  if (auto shop = screens.GetGUI<UISkin>(GUIName::GUI_UISkinHandler)) shop->DisplayMoney();
}

}  // namespace

SkinUnlock SkinUnlock::Load(const SkinDataData& row, LumoUserData& record) {
  SkinUnlock unlock{.m_skinID = row.SkinID};
  // A price changed in the table does not reach a player whose record already holds this skin.
  if (record.allSkinDatas.contains(row.SkinID)) {
    unlock.Reload(record);
    return unlock;
  }
  unlock.m_unlockType = row.GetUnlockType();
  unlock.m_coinToUnlock = row.CoinToUnlock;
  unlock.m_adsCountToUnlock = row.AdsCountToUnlock;
  unlock.Save(record);
  return unlock;
}

void SkinUnlock::Reload(const LumoUserData& record) {
  const auto saved = record.allSkinDatas.find(m_skinID);
  // With nothing saved the fields stay as they are, so a copy made from an id alone keeps its
  // defaults.
  if (saved != record.allSkinDatas.end()) {
    m_unlockType = saved->second.UnlockType;
    m_coinToUnlock = saved->second.CoinToUnlock;
    m_adsCountToUnlock = saved->second.AdsCountToUnlock;
    m_adsWatched = saved->second.AdsWatched;
  }
}

void SkinUnlock::Save(LumoUserData& record) const {
  record.SetSkinData(m_skinID, {m_unlockType, m_coinToUnlock, m_adsCountToUnlock, m_adsWatched});
}

// Changes this copy only; the saved unlock type stays until someone calls Save. Both texts are
// left empty.
SkinUnlock::Buttons SkinUnlock::Owned() {
  m_unlockType = UnlockType::FREE;
  return {.owned = true, .use = true};
}

SkinUnlock::Buttons SkinUnlock::Refresh(LumoUserData& record) {
  if (record.IsFreeSkin(m_skinID)) return Owned();
  // A free skin joins the owned list now, and shows as owned from the next refresh on.
  if (m_unlockType == UnlockType::FREE) record.SetFreeSkin(m_skinID);
  Buttons buttons;
  buttons.coinText = std::to_string(m_coinToUnlock);
  using enum UnlockType;
  buttons.ads = m_unlockType == UNLOCK_BY_ADS || m_unlockType == UNLOCK_BY_COIN_AND_ADS;
  // A skin for coins and ads at price 0 gets the ad button without a buy button.
  buttons.buy = m_unlockType == UNLOCK_BY_COIN ||
                (m_unlockType == UNLOCK_BY_COIN_AND_ADS && m_coinToUnlock > 0);
  buttons.use = m_unlockType == FREE;
  // Reaching the ad count overrides the buttons filled in above: 3 watched of 3 returns the owned
  // set, while 1 of 3 goes on to show "1/3".
  if (m_adsWatched >= m_adsCountToUnlock) {
    record.SetFreeSkin(m_skinID);
    return Owned();
  }
  buttons.adsText = std::to_string(m_adsWatched) + "/" + std::to_string(m_adsCountToUnlock);
  return buttons;
}

bool SkinUnlock::Buy() {
  GameTrackingManager& tracking = *GameTrackingManager::Instance();
  // Sent before the balance is checked, so attempts that fail for lack of coins are reported too.
  tracking.ftueTracking.BuySkin();
  LumoUserData& record = Record();
  if (record.coin < m_coinToUnlock) {
    UIDialog::Open(DialogType::OK, "Notice", "Not enough cash to unlock");
    return false;
  }
  tracking.productTracking.TrackSpentCoinSkin(m_skinID);
  tracking.ftueTracking.BuySkinSuccess(FTUEGameTrackingConst::Value::UNLOCK_TYPE_COIN, m_skinID);
  record.SetFreeSkin(m_skinID);
  // The balance must change before DisplayCoins, because the shop's display reads it from the
  // record.
  record.AddCoin(-m_coinToUnlock);
  DisplayCoins();
  // Set before Save, so that the record stores the skin as FREE.
  m_unlockType = UnlockType::FREE;
  Save(record);
  return true;
}

void SkinUnlock::CountWatchedAd(bool rewarded) {
  GameTrackingManager& tracking = *GameTrackingManager::Instance();
  if (rewarded)
    tracking.ftueTracking.BuySkinSuccess(FTUEGameTrackingConst::Value::UNLOCK_TYPE_ADS, m_skinID);
  // Counted first, so that the event and the saved progress below include this ad.
  AddWatchedAd(Record());
  tracking.productTracking.TrackWatchedRVSkin(m_skinID, m_adsWatched);
  Save(Record());
}

void SkinUnlock::AddWatchedAd(LumoUserData& record) {
  m_adsWatched += 1;
  if (m_adsWatched >= m_adsCountToUnlock) {
    record.SetFreeSkin(m_skinID);
    m_unlockType = UnlockType::FREE;
  }
}

void SkinUnlock::WatchAd(const std::string& skinID, std::function<void()> onCounted) {
  GameTrackingManager::Instance()->ftueTracking.BuySkin();
  LevelManager::Instance()->ShowRewardedVideo(
      [skinID, onCounted = std::move(onCounted)](bool rewarded) {
        // Works on a fresh copy read when the ad ends, not on the caller's, so progress saved in
        // the meantime is kept. The caller's own copy is left behind and has to be reloaded in
        // onCounted.
        SkinUnlock unlock{.m_skinID = skinID};
        unlock.Reload(Record());
        unlock.CountWatchedAd(rewarded);
        if (onCounted) onCounted();
      });
}

TypeOfSkin SkinUnlock::KindOf(const std::string& skinID) {
  // Lowercasing makes the match ignore case. "bf" is looked for first and wins if both occur; an
  // id with neither counts as an arrow.
  const std::string lower = text::Lower(skinID);
  if (lower.find("bf") != std::string::npos) return TypeOfSkin::BF;
  if (lower.find("gf") != std::string::npos) return TypeOfSkin::GF;
  return TypeOfSkin::Arrow;
}

// The result refers to the record's own field, so assigning to it changes what is worn.
std::string& SkinUnlock::Equipped(TypeOfSkin kind) {
  LumoUserData& record = Record();
  if (kind == TypeOfSkin::BF) return record.currentBFSkinID;
  if (kind == TypeOfSkin::GF) return record.currentGFSkinID;
  return record.currentArrowSkinID;
}

}  // namespace lumo
