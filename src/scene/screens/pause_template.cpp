/*
 * Builds the pause popup on its own canvas: a modal titled "Paused" whose three buttons each call
 * a binding on the UIPause component that is added to the root first.
 */
#include "scene/kit/kit.h"
#include "scene/screens/screen_order.h"
#include "scene/screens/song_templates.h"
#include "screens/ui_pause.h"

namespace lumo {

void BuildPause(SceneObject& root) {
  auto& screen = root.Add<UIPause>();
  const ui::Node panel = kit::Modal(kit::Screen(root, screen_order::kPause), "Paused");
  kit::Button(panel, "Resume", kit::Primary, BIND(screen, EditorBinding_Resume));
  kit::Button(panel, "Restart", kit::Secondary, BIND(screen, EditorBinding_Restart));
  kit::Button(panel, "Home", kit::Secondary, BIND(screen, EditorBinding_Home));
}

}  // namespace lumo
