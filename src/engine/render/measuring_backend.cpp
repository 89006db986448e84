/*
 * Totals the area that submitted lists would shade; `Begin` must come first, as it sets the
 * picture size that `Submit` scales to.
 */
#include "engine/render/measuring_backend.h"

namespace lumo {

void MeasuringBackend::Begin(RenderTexture* target, Color) {
  m_picture = target ? target->GetSize() : m_display;
  if (target) m_targets.push_back(target);
  ++m_pictures;
}

void MeasuringBackend::Submit(const DrawList& list) {
  const Vec2 size = list.TargetSize();
  if (size.x <= 0 || size.y <= 0) return;
  // A list 100 pixels square on a picture 200 square counts fourfold.
  m_area += list.ShadedArea() * (double(m_picture.x) * m_picture.y) / (double(size.x) * size.y);
}

double MeasuringBackend::Screens() const { return m_area / (double(m_display.x) * m_display.y); }

}  // namespace lumo
