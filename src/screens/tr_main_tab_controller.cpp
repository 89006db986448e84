/*
 * Builds the tab strip from the tab table and tracks which tab is current. Each tab reports its
 * selection through onTabSelected, which switches the previous tab off and saves the strip's
 * position in LevelManager.
 */
#include "screens/tr_main_tab_controller.h"

#include <algorithm>

#include "content/config_manager.h"
#include "content/tables/tab_table.h"
#include "engine//ui/rect_transform.h"
#include "engine/object/scene_object.h"
#include "gameplay/level_manager.h"
#include "screens/tr_main_tab_item.h"

namespace lumo {

void TR_MainTabController::BuildTabs() {
  // The old objects and the list that refers to them go together, so a rebuild leaves no doubled
  // tabs.
  m_content->Object().DestroyChildren();
  m_listMainTabs.clear();
  std::vector<const TabDataData*> tabs;
  for (const TabDataData& tab : ConfigManager::Require<TabDataCollection>().GetAllTabsData())
    tabs.push_back(&tab);
  // Sorts pointers, not the rows. Tabs with equal OrderID keep their table order: 2, 1, 1 puts the
  // two 1s first, in the order they were listed.
  std::ranges::stable_sort(tabs, {}, &TabDataData::OrderID);
  for (const TabDataData* tab : tabs) {
    SceneObject& object = m_tabTemplate.Instantiate(&m_content->Object());
    object.SetName(tab->TabID);
    auto& item = *object.Get<TR_MainTabItem>();
    item.m_uiMainMenuNew = m_uiMainMenuNew;
    item.Init(*tab);
    item.onTabSelected = [this](TR_MainTabItem& selected) { OnMainTabItemSelected(selected); };
    m_listMainTabs.push_back(item);
  }
  for (const Ref<TR_MainTabItem>& tab : m_listMainTabs) tab->SetActiveTab(false);
  // An empty list has no front element to select.
  if (m_listMainTabs.empty()) return;
  m_currentMainTabItem = m_listMainTabs.front();
  m_currentMainTabItem->SetActiveTab(true);
}

void TR_MainTabController::OnMainTabItemSelected(TR_MainTabItem& item) {
  // Selecting the current tab again must not switch it off.
  if (m_currentMainTabItem && m_currentMainTabItem.Get() != &item)
    m_currentMainTabItem->SetActiveTab(false);
  m_currentMainTabItem = item;
  LevelManager::Instance()->currentMainTabPos = GetAnchoredPosition();
}

Vec2 TR_MainTabController::GetAnchoredPosition() const { return m_content->AnchoredPosition(); }

void TR_MainTabController::SetAnchoredPosition(Vec2 position) {
  m_content->SetAnchoredPosition(position);
}

}  // namespace lumo
