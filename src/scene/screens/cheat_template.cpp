/*
 * Builds the developer panel and a separate debug text under one root, and connects them to their
 * components. The cheat manager sits beside the panel, not on it, so hiding the panel leaves the
 * manager's object active. Buttons are bound to the manager's methods, and the manager gets
 * references to the switches and the log.
 */
#include "scene/screens/cheat_template.h"

#include "engine/object/scene.h"
#include "engine/ui/text.h"
#include "scene/kit/kit.h"
#include "scene/screens/screen_order.h"
#include "screens/tr_cheat_manager.h"
#include "screens/tr_debug_text.h"
#include "screens/widgets/tr_state_visual_toggle.h"

namespace lumo {
namespace {

// A label and a switch at opposite ends of a 392 wide row. The label ends at 248 and the 104 wide
// switch starts at 280, which leaves 32 between them.
Ref<tr_StateVisualToggle> SwitchRow(ui::Node panel, std::string_view label,
                                    const ui::Binding& binding) {
  const ui::Node row = panel.Child(std::string(label)).Size(kit::kModalInnerWidth, 56);
  kit::Label(row, label, kit::kBody, HAlign::Left).Width(240).Anchor(ui::kLeft).At(8, 0);
  return kit::Switch(row, binding).Anchor(ui::kRight).At(-8, 0);
}

}  // namespace

void BuildCheatPanel(Scene& scene) {
  SceneObject& root = scene.AddRoot("Cheat");
  auto& cheats = root.AddChild("CheatManager").Add<tr_CheatManager>();
  SceneObject& ui = root.AddChild("CheatUI");
  cheats.m_cheatUI = ui;
  const ui::Node panel = kit::Modal(kit::Screen(ui, screen_order::kCheat), "Developer");
  kit::CloseButton(panel, BIND(cheats, cheat_Close));
  const Vec2 size{kit::kModalInnerWidth, 58};
  kit::Button(panel, "Unlock all songs", kit::Secondary, BIND(cheats, cheat_UnlockAllSongs), size);
  // Two buttons of 190 and the gap of 12 fill the inner width of 392 exactly.
  const ui::Node coins = kit::Row(panel, 12);
  kit::Button(coins, "+5000", kit::Gold, BIND(cheats, cheat_GetMoney), {190, 58});
  kit::Button(coins, "No coins", kit::Plain, BIND(cheats, cheat_ResetMoney), {190, 58});
  cheats.m_autoPlayToggle = SwitchRow(panel, "Autoplay", BIND(cheats, cheat_AutoPlay));
  cheats.m_noAdsToggle = SwitchRow(panel, "No ads", BIND(cheats, cheat_NoAds));
  kit::Button(panel, "Clear data", kit::Rose, BIND(cheats, ClearData), size);
  cheats.m_logText =
      kit::Paragraph(panel, "", kit::kModalInnerWidth, kit::kCaption).Named("Log").Height(96);
  // Hidden once everything is built and connected.
  ui.SetActive(false);

  SceneObject& debug = root.AddChild("DebugText");
  auto& debugText = debug.Add<TR_DebugText>();
  // Has a canvas of its own, so the text does not depend on the panel being open.
  debugText.m_textDisplay = kit::Label(kit::Screen(debug, screen_order::kCheat), "", kit::kCaption);
  // The tracker may not exist, and then the text is left unlinked.
  if (const Ref<TR_LoadingTimeTracker> tracker = TR_LoadingTimeTracker::Instance())
    tracker->m_debugTextRef = &debugText;
}

}  // namespace lumo
