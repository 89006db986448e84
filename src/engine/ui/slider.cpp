/*
 * Maps a horizontal place on the track to a value, and the value back to a fill and a handle; all
 * changes go through SetValue.
 */
#include "engine/ui/slider.h"

#include "engine/ui/image.h"

namespace lumo::ui {

void Slider::SetRange(float min, float max) {
  m_min = min;
  m_max = std::max(min, max);
  // Brings the old value into the new range, with a signal if that changes it.
  SetValue(m_value);
}

void Slider::SetValue(float value) {
  // A clamp would let NaN through.
  if (std::isnan(value)) value = m_min;
  const float before = m_value;
  // Rounded first, so that the limits have the last word.
  m_value = std::clamp(wholeNumbers ? std::round(value) : value, m_min, m_max);
  ShowValue();
  if (m_value != before) sig_onValueChanged.Emit(m_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  const Rect track = RectTransform::Of(Object()).WorldRect();
  if (!IsInteractable() || track.width <= 0) return;
  SetValue(Lerp(m_min, m_max, (event.position.x - track.x) / track.width));
}

void Slider::ShowValue() const {
  const float share = NormalizedValue();
  if (fill) fill->fillAmount = share;
  if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

}  // namespace lumo::ui
