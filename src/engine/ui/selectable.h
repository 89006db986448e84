// The base of the controls: something that can be pressed, unless it is switched off.
#pragma once

#include "engine/ui/pointer_handlers.h"

namespace lumo::ui {

/// Its look is a tint on everything drawn on and under its object.
class Selectable : public Component, public PressHandler {
 public:
  Color pressedTint{0.86f, 0.86f, 0.9f, 1};
  Color disabledTint{0.5f, 0.48f, 0.6f, 1};

  /// Its own switch is on, and so is that of every canvas group above it.
  bool IsInteractable() const;
  void SetInteractable(bool interactable) { m_interactable = interactable; }
  bool IsPressed() const { return m_fingers > 0; }
  Color Tint() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDisable() override { m_fingers = 0; }

 private:
  bool m_interactable = true;
  int m_fingers = 0;
};

}  // namespace lumo::ui
