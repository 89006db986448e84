// A control that raises a signal when it is tapped.
#pragma once

#include "engine/ui/selectable.h"

namespace lumo::ui {

class Button : public Selectable {
 public:
  Signal<> sig_onClick;

  void OnPointerClick(const PointerEvent&) override {
    if (IsInteractable()) sig_onClick.Emit();
  }
};

}  // namespace lumo::ui
