// A screen for exploring songs beyond the catalogue. It shows nothing of its own yet, and no
// screen index names it.
#pragma once

#include "app/gui/gui_base.h"

namespace lumo {

class UIExplore : public GUIBase {
 public:
  void OnStart() override {}
  /// It does not watch the back key.
  void OnFrame() override {}
};

}  // namespace lumo
