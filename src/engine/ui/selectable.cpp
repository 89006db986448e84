/*
 * Counts the fingers on a control and derives its tint from them and its own switch.
 */
#include "engine/ui/selectable.h"

#include "engine/object/scene_object.h"
#include "engine/ui/canvas_group.h"

namespace lumo::ui {

bool Selectable::IsInteractable() const {
  for (const SceneObject* object = &Object(); object; object = object->Parent()) {
    const auto* group = object->Get<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return m_interactable;
}

Color Selectable::Tint() const {
  // Groups are not asked here, so one that is switched off does not change the tint.
  if (!m_interactable) return disabledTint;
  return IsPressed() ? pressedTint : kWhite;
}

void Selectable::OnPointerDown(const PointerEvent&) {
  if (IsInteractable()) ++m_fingers;
}

// Counts even when not interactable, or a control switched off under a finger would stay pressed.
void Selectable::OnPointerUp(const PointerEvent&) { m_fingers = std::max(m_fingers - 1, 0); }

}  // namespace lumo::ui
