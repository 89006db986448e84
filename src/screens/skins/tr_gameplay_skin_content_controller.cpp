/*
 * Builds an item for each skin row of the player's character and serves them all with one set of
 * buttons. Choosing an item loads that character on the stage and changes the HUD icon, but the
 * worn skin in the record changes only when the use button is pressed. SetButtons copies the
 * chosen item's progress into m_unlock, and the buy, ad and use handlers act on that copy. It must
 * therefore run after every change of m_currentSkinItem.
 */
#include "screens/skins/tr_gameplay_skin_content_controller.h"

#include "app/gui/gui_manager.h"
#include "app/gui/gui_name.h"
#include "app/t_system.h"
#include "audio/sound_manager.h"
#include "content/config_manager.h"
#include "content/tables/skin_table.h"
#include "engine/object/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "gameplay/gameplay.h"
#include "gameplay/level_manager.h"
#include "gameplay/tr_skin_manager.h"
#include "gameplay/ui_gameplay.h"
#include "screens/skins/tr_gameplay_skin_item.h"

namespace lumo {
namespace {

LumoUserData& Record() { return *TSystem::instance()->lumoUserData; }

std::vector<TR_GameplaySkinItem*> Items(const SceneObject& content) {
  std::vector<TR_GameplaySkinItem*> items;
  for (SceneObject* child : content.Children())
    if (auto* item = child->Get<TR_GameplaySkinItem>()) items.push_back(item);
  return items;
}

}  // namespace

std::string TR_GameplaySkinContentController::CurrentUsedSkinID() const {
  // Empty when no item is chosen.
  return m_currentSkinItem ? m_currentSkinItem->SkinID() : std::string();
}

void TR_GameplaySkinContentController::OnCreate() {
  LumoUserData& record = Record();
  for (const SkinDataData* row : ConfigManager::Require<SkinDataCollection>().GetAllBFSkinsData()) {
    SceneObject& object = m_itemTemplate.Instantiate(m_contentTrf.Get());
    object.SetName(row->SkinID);
    auto& item = *object.Get<TR_GameplaySkinItem>();
    item.Init(SkinUnlock::Load(*row, record));
    item.onSkinItemSelected = [this](TR_GameplaySkinItem& chosen) { OnSkinItemSelected(chosen); };
    if (row->SkinID == record.currentBFSkinID) m_currentSkinItem = item;
  }
  SetButtons();
  m_isInitDone = true;
}

void TR_GameplaySkinContentController::OnEnable() {
  // Before OnCreate has built the items there is nothing to choose from.
  if (m_isInitDone) ResetToWorn();
}

void TR_GameplaySkinContentController::ResetToWorn() {
  // If no item matches the worn id, the earlier choice stays. Highlights are not touched here; an
  // item resets its own when it is enabled.
  for (TR_GameplaySkinItem* item : Items(*m_contentTrf))
    if (item->SkinID() == Record().currentBFSkinID) m_currentSkinItem = *item;
  SetButtons();
}

void TR_GameplaySkinContentController::SetButtons() {
  if (!m_currentSkinItem) {
    for (const auto* button : {&m_btnAds, &m_btnBuy, &m_btnUse})
      (*button)->Object().SetActive(false);
    return ShowHint();
  }
  m_unlock = m_currentSkinItem->Unlock();
  // The item's copy can be out of date, since buying and watching ads in this panel change the
  // record through other copies.
  m_unlock.Reload(Record());
  const SkinUnlock::Buttons buttons = m_unlock.Refresh(Record());
  m_btnAds->Object().SetActive(buttons.ads && !buttons.owned);
  m_btnBuy->Object().SetActive(buttons.buy && !buttons.owned);
  // The worn skin needs no button at all.
  m_btnUse->Object().SetActive(buttons.use && m_unlock.m_skinID != Record().currentBFSkinID);
  // For an owned skin the texts come back empty and their buttons are hidden, so the old texts are
  // left alone.
  if (!buttons.owned) {
    m_coinToUnlockText->SetText(buttons.coinText);
    m_adsText->SetText(buttons.adsText);
  }
  ShowHint();
}

void TR_GameplaySkinContentController::ShowHint() {
  if (!m_hint) return;
  // Has to run after the buttons are set, as it reads their state back. For a worn, owned skin all
  // three are off and the hint shows.
  const bool any = m_btnAds->Object().IsActiveSelf() || m_btnBuy->Object().IsActiveSelf() ||
                   m_btnUse->Object().IsActiveSelf();
  m_hint->SetActive(!any);
}

void TR_GameplaySkinContentController::EditorBinding_OpenBuySkinPanel() {
  SoundManager::Instance()->PlayClickButtonSound();
  ResetToWorn();
  m_BuySkinPanel->SetActive(true);
  Gameplay::Instance()->PauseGame();
}

void TR_GameplaySkinContentController::OnSkinItemSelected(TR_GameplaySkinItem& item) {
  // The old item is cleared before the new one is marked, so pressing the chosen item again leaves
  // it marked.
  if (m_currentSkinItem) m_currentSkinItem->SetSelected(false);
  item.SetSelected(true);
  m_currentSkinItem = item;
  SetButtons();
  LevelManager::Instance()->LoadCharacter(CharacterType::Player, item.SkinID(), [](bool) {});
  if (auto hud = GUIManager::instance()->GetGUI<UIGameplay>(GUIName::GUI_UIGameplayHandler))
    hud->InitPlayerIcon(item.SkinID());
}

void TR_GameplaySkinContentController::EditorBinding_UseSkin() {
  SoundManager::Instance()->PlayClickButtonSound();
  // The record is written first because RedrawUsedIcon compares each item's id with it.
  Record().currentBFSkinID = m_unlock.m_skinID;
  for (TR_GameplaySkinItem* item : Items(*m_contentTrf)) item->RedrawUsedIcon();
  m_btnUse->Object().SetActive(false);
  ShowHint();
  TR_SkinManager::Instance()->SetBFSkin(m_unlock.m_skinID);
}

void TR_GameplaySkinContentController::EditorBinding_GetSkinBuy() {
  SoundManager::Instance()->PlayClickButtonSound();
  // A successful Buy has saved the new state, which SetButtons then reads back. After a refusal
  // the buttons are still right.
  if (m_unlock.Buy()) SetButtons();
}

void TR_GameplaySkinContentController::EditorBinding_GetSkinWatchAds() {
  SoundManager::Instance()->PlayClickButtonSound();
  // The panel may be gone when the ad ends, hence the check. If another item was chosen meanwhile,
  // SetButtons shows that one, while the ad still counts for the skin it was asked for.
  SkinUnlock::WatchAd(m_unlock.m_skinID, [panel = Ref<TR_GameplaySkinContentController>(this)] {
    if (panel) panel->SetButtons();
  });
}

}  // namespace lumo
