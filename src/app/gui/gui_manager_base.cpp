/*
 * Finds handlers by their index in listHandler and passes requests on to them; an index out of
 * range or an empty slot does nothing or gives false. Which screen is in front is decided by the
 * sorting order of the canvases.
 */
#include "app/gui/gui_manager_base.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/canvas.h"

namespace lumo {

void GUIManagerBase::ShowGUI(int index, const GUIParams& params) {
  if (GUIHandlerBase* handler = At(index)) handler->Show(params);
}

void GUIManagerBase::HideGUI(int index, const GUIParams& params) {
  if (GUIHandlerBase* handler = At(index)) handler->Hide(params);
}

bool GUIManagerBase::IsShowed(int index) const { return At(index) && At(index)->IsShowed(); }

bool GUIManagerBase::IsGUI(int index, const GUIBase& screen) const {
  return At(index) && At(index) == screen.handler.Get();
}

bool GUIManagerBase::IsGUIOnTop(std::string_view guiName) const {
  if (guiName.empty()) return false;
  int order = 0, highest = 0;
  for (const Ref<GUIHandlerBase>& handler : listHandler) {
    if (!handler || !handler->guiCanvas) continue;
    const int own = handler->guiCanvas->sortingOrder;
    if (handler->guiName == guiName) order = own;
    // With a showed dialog at 10 and a showed overlay at 20 whose processBackKey is off, highest
    // stays 10 and the dialog is on top.
    if (handler->IsShowed() && handler->processBackKey) highest = std::max(highest, own);
  }
  if (order != highest) return false;
  Log::Info("--layer gui on top : {}", order);
  return true;
}

bool GUIManagerBase::IsShowedInFront(int index) const {
  const GUIHandlerBase* screen = At(index);
  if (!screen || !screen->IsShowed() || !screen->guiCanvas) return false;
  return std::ranges::none_of(listHandler, [&](const Ref<GUIHandlerBase>& other) {
    // Another screen counts from the start of its show transition, while the screen asked about
    // must have completed its own.
    const bool up = other && (other->status == GUIStatus::Showing || other->IsShowed());
    return up && other.Get() != screen && other->guiCanvas &&
           other->guiCanvas->sortingOrder > screen->guiCanvas->sortingOrder;
  });
}

GUIHandlerBase* GUIManagerBase::At(int index) const {
  return index >= 0 && index < std::ssize(listHandler) ? listHandler[index].Get() : nullptr;
}

}  // namespace lumo
