// The settings screen: music, effects and vibration, the version, and links to outside pages.
#pragma once

#include <string>

#include "app/gui/gui_base.h"

namespace lumo {

namespace ui {
class Text;
}

class tr_StateVisualToggle;

class UISettings : public GUIBase {
 public:
  Ref<tr_StateVisualToggle> m_toggleMusic, m_toggleSFX, m_toggleVibration;
  Ref<ui::Text> m_versionText;

  bool Show(const GUIParams& params) override;

  void EditorBinding_ToggleMusic();
  void EditorBinding_ToggleSFX();
  void EditorBinding_ToggleVibration();
  void EditorBinding_OpenApplication(const std::string& address);
  void EditorBinding_Close();

 private:
  void UpdateUI();

  bool musicToggle = true, soundToggle = true, vibrateToggle = true;
};

}  // namespace lumo
