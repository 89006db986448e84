// One skin of the player's character in the in-game panel. Pressing it tries it on the stage.
#pragma once

#include <functional>

#include "engine/object/component.h"
#include "screens/skins/skin_unlock.h"

namespace lumo {

namespace ui {
class Image;
}

class tr_StateVisualToggle;

class TR_GameplaySkinItem : public Component {
 public:
  /// On while this item is the one chosen in the panel.
  Ref<tr_StateVisualToggle> m_btnsToggle;
  Ref<ui::Image> m_displayImg;
  /// Marks the skin that is worn.
  Ref<SceneObject> m_currentUsedIcon;
  std::function<void(TR_GameplaySkinItem&)> onSkinItemSelected;

  const std::string& SkinID() const { return m_unlock.m_skinID; }
  const SkinUnlock& Unlock() const { return m_unlock; }
  bool IsUsed() const { return m_isUsed; }

  void Init(const SkinUnlock& unlock);
  void OnEnable() override;
  void SetSelected(bool selected);
  void RedrawUsedIcon();

  void EditorBinding_PreviewSkin();

 private:
  void Redraw();

  SkinUnlock m_unlock;
  bool m_isUsed = false;
  bool m_isInitDone = false;
};

}  // namespace lumo
