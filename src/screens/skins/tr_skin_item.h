// One skin in a tab of the shop: its picture, its price or ad count, and its buy, watch-ad and
// use buttons.
#pragma once

#include <functional>
#include <string>

#include "engine/object/component.h"
#include "screens/skins/skin_unlock.h"

namespace lumo {

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

class tr_StateVisualToggle;
struct SkinDataData;

class TR_SkinItem : public Component {
 public:
  Ref<ui::Button> m_btnAds, m_btnBuy, m_btnUse;
  /// On while this skin is the equipped one of its kind.
  Ref<tr_StateVisualToggle> m_btnsToggle;
  /// Where the use button stands, or the mark of the worn skin; shown only for an owned skin.
  Ref<SceneObject> m_useSlot;
  Ref<ui::Text> m_coinToUnlockText, m_adsText;
  Ref<ui::Image> m_displayImg;
  /// Shown while this skin is the one on the preview.
  Ref<SceneObject> m_previewMark;
  std::function<void(TR_SkinItem&)> onSkinItemSelected, onSkinItemPreviewed;

  const std::string& SkinID() const { return m_unlock.m_skinID; }
  const SkinUnlock& Unlock() const { return m_unlock; }

  void Init(const SkinDataData& row);
  void OnEnable() override;

  void editorBinding_PreviewSkin();
  void editorBinding_UseSkin();
  void editorBinding_GetSkinBuy();
  void editorBinding_GetSkinWatchAds();
  void SkinItemUnselected();
  void SetPreviewMark(bool shown);

 private:
  void Refresh();

  SkinUnlock m_unlock;
  bool m_isInitDone = false;
};

}  // namespace lumo
