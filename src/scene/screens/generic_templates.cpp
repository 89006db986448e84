#include "scene/screens/generic_templates.h"

#include "scene/kit/panels.h"
#include "scene/screens/screen_order.h"
#include "screens/ui_generic_overlay.h"
#include "screens/ui_generic_popup.h"

namespace lumo {

Template GenericPopupTemplate() {
  return {"UIGenericPopup", [](ui::Node root) {
            root.Add<UIGenericPopup>();
            kit::Screen(root, screen_order::kGenericPopup);
          }};
}

Template GenericOverlayTemplate() {
  return {"UIGenericOverlay", [](ui::Node root) {
            root.Add<UIGenericOverlay>();
            kit::Screen(root, screen_order::kGenericOverlay);
          }};
}

}  // namespace lumo
