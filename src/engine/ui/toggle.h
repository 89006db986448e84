// A control that a tap switches on and off.
#pragma once

#include "engine/object/scene_object.h"
#include "engine/ui/selectable.h"

namespace lumo::ui {

class Toggle final : public Selectable {
 public:
  /// Either may be missing.
  Ref<SceneObject> onLook, offLook;
  Signal<bool> sig_onValueChanged;

  bool IsOn() const { return m_on; }
  void SetOn(bool on) {
    if (on == m_on) return;
    m_on = on;
    ShowLook();
    sig_onValueChanged.Emit(on);
  }

  void OnEnable() override { ShowLook(); }
  void OnPointerClick(const PointerEvent&) override {
    if (IsInteractable()) SetOn(!m_on);
  }

 private:
  void ShowLook() const {
    if (onLook) onLook->SetActive(m_on);
    if (offLook) offLook->SetActive(!m_on);
  }

  bool m_on = false;
};

}  // namespace lumo::ui
