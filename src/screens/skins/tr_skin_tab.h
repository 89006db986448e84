// One tab of the shop, for one kind of skin: its title button, its list and its preview.
#pragma once

#include <functional>

#include "content/content_ids.h"
#include "engine/object/component.h"
#include "engine/ui/text.h"

namespace lumo {

namespace ui {
class Button;
}

class TR_SkinTab : public Component {
 public:
  TypeOfSkin m_skinType = TypeOfSkin::NONE;
  Ref<ui::Text> m_tabTitleText;
  /// The title's look while the tab is not selected, and while it is.
  ui::TextStyle m_textMaterialActive, m_textMaterialDeactive;
  Ref<ui::Button> m_tabButton;
  /// Behind the title of the selected tab.
  Ref<SceneObject> m_selectedLook;
  Ref<SceneObject> m_skinContentController, m_skinDisplayObject;
  std::function<void(TR_SkinTab&)> onTabSelected;

  TypeOfSkin SkinType() const { return m_skinType; }

  void editorBinding_TabSelected();
  void SetActiveTab(bool state);
  /// Shows the tab's list and preview, as the selected tab.
  void SetDisplayTab() { SetActiveTab(true); }

 private:
  bool m_isSelected = false;
};

}  // namespace lumo
