/*
 * Builds the settings popup: three switches, the links that have an address, and a version line.
 * The UISettings component keeps the switches' toggles and the version text so it can bring them
 * up to date. The rows are added in the order they are read from top to bottom.
 */
#include "engine/io/settings.h"
#include "scene/kit/kit.h"
#include "scene/screens/screen_order.h"
#include "scene/screens/song_templates.h"
#include "screens/tr_cheat_manager.h"
#include "screens/ui_settings.h"
#include "screens/widgets/tr_state_visual_toggle.h"

namespace lumo {
namespace {

// The label doubles as the row's node name. The toggle of the switch is returned so the caller can
// store it in the screen.
Ref<tr_StateVisualToggle> SwitchRow(ui::Node panel, std::string_view icon, std::string_view label,
                                    const ui::Binding& binding) {
  const ui::Node row = panel.Child(std::string(label)).Size(kit::kModalInnerWidth, 56);
  kit::Icon(row, icon, 36, kit::kMuted).Anchor(ui::kLeft).At(8, 0);
  kit::Label(row, label, kit::kBody, HAlign::Left).Width(200).Anchor(ui::kLeft).At(62, 0);
  return kit::Switch(row, binding).Anchor(ui::kRight).At(-8, 0);
}

}  // namespace

void BuildSettings(SceneObject& root) {
  auto& screen = root.Add<UISettings>();
  const ui::Node panel = kit::Modal(kit::Screen(root, screen_order::kSettings), "Settings");
  kit::CloseButton(panel, BIND(screen, EditorBinding_Close));
  screen.m_toggleMusic =
      SwitchRow(panel, "music", "Music", BIND(screen, EditorBinding_ToggleMusic));
  screen.m_toggleSFX = SwitchRow(panel, "sound", "Sounds", BIND(screen, EditorBinding_ToggleSFX));
  screen.m_toggleVibration =
      SwitchRow(panel, "vibration", "Vibration", BIND(screen, EditorBinding_ToggleVibration));
  // Each pair is a button's caption and the settings key that holds its address.
  for (const auto& link :
       {std::pair{"Privacy policy", "links.privacy"}, {"Terms of use", "links.terms"}}) {
    // A link whose setting is empty gets no button, so with just the first address filled in, one
    // link is shown.
    const std::string address = Settings::String(link.second);
    if (!address.empty())
      kit::TextButton(panel, link.first, BIND(screen, EditorBinding_OpenApplication, address));
  }
  // The text is empty when built, so the fixed size is what gives the line an area for the
  // pressable below to cover.
  screen.m_versionText = kit::Label(panel, "", kit::kCaption).Size(kit::kModalInnerWidth, 24);
  // The version line is also the developer panel's hidden trigger.
  if (const Ref<tr_CheatManager> cheats = tr_CheatManager::Instance())
    kit::Pressable(screen.m_versionText->Object(), BIND(*cheats, CheatToggle)).Stretch();
}

}  // namespace lumo
