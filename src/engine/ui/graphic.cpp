/*
 * Combines colour and material into a tint, sets the blend around Paint, and skips both when the
 * tint's alpha is zero or less.
 */
#include "engine/ui/graphic.h"

#include "engine/render/draw_list.h"

namespace lumo::ui {

RectTransform& Graphic::GetRect() {
  if (!m_rect) m_rect = RectTransform::Of(Object());
  return *m_rect;
}

void Graphic::Draw(DrawList& list) {
  const Color tint = material ? color * material->Tint() : color;
  if (tint.a <= 0) return;
  if (material) list.SetBlend(material->blend);
  Paint(list, GetRect().LocalRect(), tint);
  if (material) list.SetBlend(Blend::Alpha);
}

}  // namespace lumo::ui
