// The skins shop: a tab for each kind of skin (the player's character, the middle character and
// the arrows), each with its list of skins and its preview.
#pragma once

#include <string>
#include <vector>

#include "app/gui/gui_base.h"
#include "content/content_ids.h"

namespace lumo {

namespace ui {
class Image;
class Text;
}  // namespace ui

class TR_SkinTab;

class UISkin : public GUIBase {
 public:
  Ref<ui::Text> m_moneyText;
  TypeOfSkin m_defaultTab = TypeOfSkin::BF;
  std::vector<Ref<TR_SkinTab>> m_skinTabs;
  Ref<TR_SkinTab> m_currentTab;
  /// The arrow tab's preview: the look of the arrow skin last picked.
  Ref<ui::Image> m_arrowPreview;

  void OnCreate() override;
  bool Show(const GUIParams& params = {}) override;
  void Hide(const GUIParams& params = {}) override;
  void OnDisable() override;

  void EditorBinding_Close();
  void DisplayMoney();
  Ref<TR_SkinTab> GetTab(TypeOfSkin kind) const;
  void OnTabSelected(TR_SkinTab& tab);
  void OnTabUnselected(TR_SkinTab& tab);
  void PreviewArrow(const std::string& skinID);
};

}  // namespace lumo
