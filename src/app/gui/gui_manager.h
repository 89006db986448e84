// The game's screen manager.
#pragma once

#include "app/gui/gui_manager_base.h"
#include "app/gui/gui_name.h"

namespace lumo {

class CheckScreenAPI;

class GUIManager : public GUIManagerBase {
 public:
  /// Applies the display settings at start when the preference "SettingEffect" is 1.
  Ref<CheckScreenAPI> checkScreen;

  static Ref<GUIManager> instance() { return As<GUIManager>(); }

  void OnStart() override;
};

}  // namespace lumo
