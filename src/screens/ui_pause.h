// The pause screen: resume, restart or go home.
#pragma once

#include "app/gui/gui_base.h"

namespace lumo {

class UIPause : public GUIBase {
 public:
  bool Show(const GUIParams& params) override;
  void Hide(const GUIParams& params = {}) override;
  void EditorBinding_Resume();
  void EditorBinding_Restart();
  void EditorBinding_Home();
};

}  // namespace lumo
