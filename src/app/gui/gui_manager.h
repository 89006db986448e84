// The game's screen manager.
#pragma once

#include "app/gui/gui_manager_base.h"
#include "app/gui/gui_name.h"

namespace lumo {

class GUIManager : public GUIManagerBase {
 public:
  static Ref<GUIManager> instance() { return As<GUIManager>(); }
};

}  // namespace lumo
