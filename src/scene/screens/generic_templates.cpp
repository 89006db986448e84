/*
 * Builds the object trees of a popup host and of an overlay when their templates are called. The
 * popup's page carries one autoplay offer, and the host keeps a reference to it; the overlay's
 * page is left empty.
 */
#include "scene/screens/generic_templates.h"

#include "scene/kit/kit.h"
#include "scene/screens/screen_order.h"
#include "screens/tr_autoplay_popup.h"
#include "screens/ui_generic_overlay.h"
#include "screens/ui_generic_popup.h"

namespace lumo {
namespace {

TR_AutoplayPopup& AutoplayOffer(ui::Node screen) {
  const ui::Widget<ui::LinearLayout> panel = kit::Modal(screen, "Autoplay");
  // The offer's component goes on the panel's parent, so it takes in more than the panel alone. It
  // is added before the buttons because both bind to it.
  auto& popup = panel->Object().Parent()->Add<TR_AutoplayPopup>();
  kit::Icon(panel, "play", 96, kit::kLime);
  kit::Paragraph(panel, "Watch a video and let the song play itself?", kit::kModalInnerWidth);
  kit::AddIcon(
      kit::Button(panel, "Autoplay", kit::Primary, BIND(popup, EditorBinding_OnAutoplayButton)),
      "video");
  kit::TextButton(panel, "No thanks", BIND(popup, EditorBinding_OnNoThanksButton));
  return popup;
}

}  // namespace

Template GenericPopupTemplate() {
  return {"UIGenericPopup", [](ui::Node root) {
            auto& host = root.Add<UIGenericPopup>();
            const ui::Node screen = kit::Screen(root, screen_order::kGenericPopup);
            host.m_autoplayPopup = AutoplayOffer(screen);
          }};
}

Template GenericOverlayTemplate() {
  return {"UIGenericOverlay", [](ui::Node root) {
            root.Add<UIGenericOverlay>();
            kit::Screen(root, screen_order::kGenericOverlay);
          }};
}

}  // namespace lumo
