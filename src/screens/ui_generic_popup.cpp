/*
 * Publishes the popup host on creation and starts it with the autoplay offer closed.
 */
#include "screens/ui_generic_popup.h"

#include "screens/tr_autoplay_popup.h"

namespace lumo {

void UIGenericPopup::OnCreate() {
  Instance = this;
  EditorBinding_ResetUI();
}

void UIGenericPopup::EditorBinding_ResetUI() {
  if (m_autoplayPopup) m_autoplayPopup->EnablePopup(false, false);
}

}  // namespace lumo
