/*
 * Passes a screen's show and hide on to its handler, and lets the back key reach the screen only
 * between the two and while it is on top.
 */
#include "app/gui/gui_base.h"

#include "app/gui/gui_manager.h"
#include "engine/host/input.h"
#include "engine/ui/button.h"

namespace lumo {

bool GUIBase::Show(const GUIParams& params) {
  if (!handler) return false;
  selfHide = false;
  // Keeps a second Show in a row from connecting the listener twice.
  onBackKeyAndroid.Disconnect(this);
  onBackKeyAndroid.Connect(this, &GUIBase::OnBackKeyAndroid);
  return handler->Show(params);
}

void GUIBase::Hide(const GUIParams& params) {
  if (!handler) return;
  // Set before the handler is called, as its hide routine reads it.
  selfHide = true;
  onBackKeyAndroid.Disconnect(this);
  handler->Hide(params);
}

void GUIBase::AddActionToAllButton(const Action& action) {
  for (ui::Button* button : Object().GetAllInChildren<ui::Button>())
    button->sig_onClick.Connect(this, action);
}

void GUIBase::OnFrame() {
  if (!Input::BackPressed() || !handler) return;
  const Ref<GUIManager> manager = GUIManager::instance();
  if (manager && manager->IsGUIOnTop(handler->guiName)) onBackKeyAndroid.Emit();
}

}  // namespace lumo
