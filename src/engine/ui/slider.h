// A value between two limits, shown as a bar from left to right and set by dragging along it.
#pragma once

#include "engine/ui/selectable.h"

namespace lumo::ui {

class Image;

/// One that is not interactable serves as a progress bar.
class Slider final : public Selectable, public DragHandler {
 public:
  /// Either may be missing. The handle is anchored at the value's place along its parent.
  Ref<Image> fill;
  Ref<RectTransform> handle;
  bool wholeNumbers = false;
  Signal<float> sig_onValueChanged;

  float MinValue() const { return m_min; }
  float MaxValue() const { return m_max; }
  void SetRange(float min, float max);
  float Value() const { return m_value; }
  /// Clamped to the range.
  void SetValue(float value);
  float NormalizedValue() const { return m_max > m_min ? (m_value - m_min) / (m_max - m_min) : 0; }

  void OnEnable() override { ShowValue(); }
  void OnPointerDown(const PointerEvent& event) override;
  bool DragsAlong(Axis axis) const override { return axis == kHorizontal && IsInteractable(); }
  void OnDrag(const PointerEvent& event) override;

 private:
  void ShowValue() const;

  float m_min = 0, m_max = 1, m_value = 0;
};

}  // namespace lumo::ui
