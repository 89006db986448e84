// Shows, hides and fetches screens by their index in the list of handlers.
#pragma once

#include <string_view>
#include <vector>

#include "app/gui/gui_handler_base.h"
#include "app/singleton_mono.h"

namespace lumo {

/// An index that names no handler makes an operation do nothing.
class GUIManagerBase : public framework::SingletonMono<GUIManagerBase> {
 public:
  Ref<Camera> guiCamera;
  /// In the order of GUIName.
  std::vector<Ref<GUIHandlerBase>> listHandler;

  void ShowGUI(int index, const GUIParams& params = {});
  void HideGUI(int index, const GUIParams& params = {});
  bool IsShowed(int index) const;
  bool IsGUI(int index, const GUIBase& screen) const;
  /// Whether that screen's canvas is the highest among those that take the back key.
  bool IsGUIOnTop(std::string_view guiName) const;
  /// Whether that screen is shown with no screen that is showing or shown in front of it.
  bool IsShowedInFront(int index) const;

  /// Empty until the screen has first been shown.
  template <class T>
  Ref<T> GetGUI(int index) const {
    const GUIHandlerBase* handler = At(index);
    return handler ? handler->GetGUI<T>() : nullptr;
  }
  template <class T>
  Ref<T> GetHandler(int index) const {
    return dynamic_cast<T*>(At(index));
  }

 private:
  GUIHandlerBase* At(int index) const;
};

}  // namespace lumo
