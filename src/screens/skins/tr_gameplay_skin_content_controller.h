// The skin panel inside the HUD, offered during the count-in: the skins of the player's character,
// tried on the stage itself when chosen, with one set of buy, watch-ad and use buttons.
#pragma once

#include <string>

#include "engine/object/component.h"
#include "engine/object/template.h"
#include "screens/skins/skin_unlock.h"

namespace lumo {

namespace ui {
class Button;
class Text;
}  // namespace ui

class TR_GameplaySkinItem;

class TR_GameplaySkinContentController : public Component {
 public:
  Template m_itemTemplate;
  Ref<SceneObject> m_BuySkinPanel;
  Ref<ui::Button> m_btnAds, m_btnBuy, m_btnUse;
  Ref<ui::Text> m_coinToUnlockText, m_adsText;
  /// Stands in the buttons' place when there is nothing to do with the chosen skin.
  Ref<SceneObject> m_hint;
  Ref<SceneObject> m_contentTrf;
  Ref<TR_GameplaySkinItem> m_currentSkinItem;

  /// The skin chosen in the panel, worn or only tried on.
  std::string CurrentUsedSkinID() const;

  void OnCreate() override;
  void OnEnable() override;

  void EditorBinding_OpenBuySkinPanel();
  void EditorBinding_UseSkin();
  void EditorBinding_GetSkinBuy();
  void EditorBinding_GetSkinWatchAds();

 private:
  /// Chooses the worn skin again.
  void ResetToWorn();
  void SetButtons();
  void ShowHint();
  void OnSkinItemSelected(TR_GameplaySkinItem& item);

  SkinUnlock m_unlock;
  bool m_isInitDone = false;
};

}  // namespace lumo
