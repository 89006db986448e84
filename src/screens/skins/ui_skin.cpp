/*
 * Runs the skins shop: it opens on a tab, keeps one tab selected at a time and undoes previews
 * when it is disabled. A pressed tab switches itself on and then calls OnTabSelected, which
 * switches the former one off. What is worn is read from the player record, which this code never
 * writes.
 */
#include "screens/skins/ui_skin.h"

#include "analytics/ftue_tracking.h"
#include "analytics/game_tracking_manager.h"
#include "app/gui/gui_manager.h"
#include "app/gui/gui_name.h"
#include "app/t_system.h"
#include "audio/sound_manager.h"
#include "content/asset_tables.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/tr_skin_manager.h"
#include "screens/skins/tr_skin_content_controller.h"
#include "screens/skins/tr_skin_tab.h"

namespace lumo {
namespace {

LumoUserData& Record() { return *TSystem::instance()->lumoUserData; }

}  // namespace

void UISkin::OnCreate() {
  for (const Ref<TR_SkinTab>& tab : m_skinTabs)
    tab->onTabSelected = [this](TR_SkinTab& selected) { OnTabSelected(selected); };
}

bool UISkin::Show(const GUIParams& params) {
  GameTrackingManager::Instance()->ftueTracking.OpenUISkin();
  // The default tab counts only until a tab has been chosen; later openings return to the last
  // one.
  if (!m_currentTab) m_currentTab = GetTab(m_defaultTab);
  const TypeOfSkin current = m_currentTab ? m_currentTab->SkinType() : m_defaultTab;
  for (const Ref<TR_SkinTab>& tab : m_skinTabs) tab->SetActiveTab(tab->SkinType() == current);
  PreviewArrow(Record().currentArrowSkinID);
  DisplayMoney();
  return GUIBase::Show(params);
}

void UISkin::Hide(const GUIParams& params) {
  GameTrackingManager::Instance()->ftueTracking.CloseUISkin();
  GUIBase::Hide(params);
}

void UISkin::OnDisable() {
  // A preview never changes what is worn.
  const LumoUserData& record = Record();
  TR_SkinManager& skins = *TR_SkinManager::Instance();
  // Puts the worn skins back in place of whatever was previewed, then clears the lists' marks to
  // match.
  skins.SetBFSkin(record.currentBFSkinID);
  skins.SetGFSkin(record.currentGFSkinID);
  skins.SetArrowSkin(record.currentArrowSkinID);
  for (const Ref<TR_SkinTab>& tab : m_skinTabs) {
    if (!tab || !tab->m_skinContentController) continue;
    if (auto* list = tab->m_skinContentController->Get<TR_SkinContentController>())
      list->ResetPreview();
  }
}

void UISkin::EditorBinding_Close() {
  SoundManager::Instance()->PlayCancelSound();
  GUIManager::instance()->ShowGUI(GUIName::GUI_UIMainMenuHandler);
  Hide();
}

void UISkin::DisplayMoney() { m_moneyText->SetText(std::to_string(Record().coin)); }

// Null when no tab has that kind; Show then falls back on m_defaultTab itself.
Ref<TR_SkinTab> UISkin::GetTab(TypeOfSkin kind) const {
  for (const Ref<TR_SkinTab>& tab : m_skinTabs)
    if (tab->SkinType() == kind) return tab;
  return nullptr;
}

void UISkin::OnTabSelected(TR_SkinTab& tab) {
  // The new tab is already on by now. Comparing the two keeps it from being switched off when it
  // is also the current one.
  if (m_currentTab && m_currentTab.Get() != &tab) m_currentTab->SetActiveTab(false);
  m_currentTab = tab;
}

void UISkin::OnTabUnselected(TR_SkinTab& tab) { tab.SetActiveTab(false); }

void UISkin::PreviewArrow(const std::string& skinID) {
  if (!m_arrowPreview) return;
  const auto& arrows = TR_SkinManager::Instance()->m_skinArrowDataConfig;
  const SkinArrowConfig* arrow = arrows ? arrows->GetSkinBySkinID(skinID) : nullptr;
  // For an id without an entry the previous picture stays.
  if (arrow) m_arrowPreview->sprite = arrow->DisplayIcon;
}

}  // namespace lumo
