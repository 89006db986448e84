/*
 * Fills one catalogue tab from its table row and switches it between its selected and unselected
 * look. Init stores the ID that SetActiveTab later publishes, so it has to run first.
 */
#include "screens/tr_main_tab_item.h"

#include "audio/sound_manager.h"
#include "content/asset_tables.h"
#include "content/tables/tab_table.h"
#include "engine//ui/button.h"
#include "engine/object/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/level_manager.h"
#include "screens/ui_main_menu.h"
#include "screens/widgets/tr_state_visual_toggle.h"

namespace lumo {

void TR_MainTabItem::Init(const TabDataData& tab) {
  m_tabID = tab.TabID;
  m_tabText->SetText(tab.Name.empty() ? tab.TabID : tab.Name);
  // Set before the toggle below, which tests the sprite. Without an icon table it is null and the
  // caption shows.
  m_tabIcon->sprite =
      m_iconTabDataConfig ? m_iconTabDataConfig->GetIconTabByTabID(tab.TabID) : nullptr;
  // A tab whose icon is missing shows its name rather than an empty square.
  m_displayToggle->SetState(tab.IsSprite && m_tabIcon->sprite);
  ui::RectTransform::Of(Object()).SetSize(ui::kHorizontal, tab.Width);
}

void TR_MainTabItem::SetActiveTab(bool state) {
  m_tabButton->SetInteractable(!state);
  m_tabText->SetStyle(state ? m_matActive : m_matDeactive);
  m_activeLook->SetActive(state);
  // Turning a tab off must not touch the shared current tab or refresh the menu.
  if (!state) return;
  LevelManager::Instance()->currentTabID = m_tabID;
  m_uiMainMenuNew->RefreshItems(m_tabID);
}

void TR_MainTabItem::EditorBinding_TabSelected() {
  SoundManager::Instance()->PlayClickButtonSound();
  SetActiveTab(true);
  // Nothing here turns the previous tab off. The listener is told last, once this tab is already
  // active.
  if (onTabSelected) onTabSelected(*this);
}

}  // namespace lumo
