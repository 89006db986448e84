/*
 * Holds a rect within its size limits, one axis at a time, and marks the axes it has driven. The
 * minimum is applied last and so wins over a smaller maximum; a limit of zero or less is skipped.
 */
#include "screens/widgets/tr_rect_size_limiter.h"

namespace lumo {

void TR_RectSizeLimiter::ControlSelf(ui::Axis axis) {
  ui::RectTransform& rect = rectTransform ? *rectTransform : OwnRect();
  const auto drive = [&](float size) {
    rect.SetSize(axis, size);
    m_driven[axis] = true;
  };
  if (m_maxSize[axis] > 0 && rect.Size()[axis] > m_maxSize[axis]) drive(m_maxSize[axis]);
  if (m_minSize[axis] > 0 && rect.Size()[axis] < m_minSize[axis]) drive(m_minSize[axis]);
}

void TR_RectSizeLimiter::OnDisable() {
  m_driven = glm::bvec2(false);
  LayoutController::OnDisable();
}

void TR_RectSizeLimiter::SetLimit(Vec2& limit, Vec2 size) {
  // A change shorter than 0.00001 counts as none and causes no layout rebuild.
  if (glm::dot(size - limit, size - limit) < 1e-10f) return;
  limit = size;
  if (IsActiveAndEnabled()) ui::MarkLayoutForRebuild(Object());
}

}  // namespace lumo
