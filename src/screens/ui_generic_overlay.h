// An empty overlay screen.
#pragma once

#include "app/gui/gui_base.h"

namespace lumo {

class UIGenericOverlay : public GUIBase {
 public:
  /// It does not watch the back key.
  void OnFrame() override {}
};

}  // namespace lumo
