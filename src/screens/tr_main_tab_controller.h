// The catalogue's tab strip: one tab per row of the tab table, in their order.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/template.h"

namespace lumo {

namespace ui {
class RectTransform;
}

class TR_MainTabItem;
class UIMainMenu;

class TR_MainTabController : public Component {
 public:
  Ref<UIMainMenu> m_uiMainMenuNew;
  Ref<ui::RectTransform> m_content;
  Template m_tabTemplate;
  Ref<ui::RectTransform> m_panel;
  std::vector<Ref<TR_MainTabItem>> m_listMainTabs;
  Ref<TR_MainTabItem> m_currentMainTabItem;

  /// Builds the tabs afresh, and selects the first.
  void BuildTabs();
  Ref<ui::RectTransform> GetPanel() const { return m_panel; }
  Vec2 GetAnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

 private:
  void OnMainTabItemSelected(TR_MainTabItem& item);
};

}  // namespace lumo
