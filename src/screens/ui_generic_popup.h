// The screen that hosts the autoplay offer, reached through its one instance.
#pragma once

#include "app/gui/gui_base.h"

namespace lumo {

class TR_AutoplayPopup;

class UIGenericPopup : public GUIBase {
 public:
  /// Empty until the host has been created.
  static inline Ref<UIGenericPopup> Instance;

  Ref<TR_AutoplayPopup> m_autoplayPopup;

  Ref<TR_AutoplayPopup> AutoplayPopup() const { return m_autoplayPopup; }

  void OnCreate() override;
  /// Closes the autoplay offer without a sound.
  void EditorBinding_ResetUI();
};

}  // namespace lumo
