// One tab of the catalogue's tab strip.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/object/component.h"
#include "engine/ui/text.h"

namespace lumo {

namespace ui {
class Button;
class Image;
}  // namespace ui

class UIMainMenu;
class tr_StateVisualToggle;
struct IconTabDataCollection;
struct TabDataData;

class TR_MainTabItem : public Component {
 public:
  /// On shows the icon, off the caption.
  Ref<tr_StateVisualToggle> m_displayToggle;
  Ref<ui::Image> m_tabIcon;
  Ref<ui::Text> m_tabText;
  Ref<ui::Button> m_tabButton;
  /// Shown behind the selected tab.
  Ref<SceneObject> m_activeLook;
  ui::TextStyle m_matActive, m_matDeactive;
  std::shared_ptr<const IconTabDataCollection> m_iconTabDataConfig;
  std::function<void(TR_MainTabItem&)> onTabSelected;
  Ref<UIMainMenu> m_uiMainMenuNew;

  const std::string& TabID() const { return m_tabID; }

  void Init(const TabDataData& tab);
  void SetActiveTab(bool state);
  void EditorBinding_TabSelected();

 private:
  std::string m_tabID;
};

}  // namespace lumo
