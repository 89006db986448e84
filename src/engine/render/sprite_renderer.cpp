/*
 * Places a sprite so that its pivot lands on the local origin, and draws it through the object's
 * matrix. LocalBounds supplies the rectangle for both the world bounds and the drawing.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/object/transform.h"

namespace lumo {

Rect SpriteRenderer::LocalBounds() const {
  if (!sprite) return {};
  const Vec2 extent = size.value_or(sprite->size / pixelsPerUnit);
  const Vec2 pivot(flipX ? 1 - sprite->pivot.x : sprite->pivot.x,
                   flipY ? 1 - sprite->pivot.y : sprite->pivot.y);
  return {-pivot.x * extent.x, -pivot.y * extent.y, extent.x, extent.y};
}

Rect SpriteRenderer::Bounds() const {
  const Rect local = LocalBounds();
  const Mat4& matrix = GetTransform().Matrix();
  const Vec2 center = matrix * Vec4(local.Center(), 0, 1);
  // Adding the absolute half-edges gives the reach at any rotation: a 2 by 1 sprite turned by 90
  // degrees reaches 0.5 across and 1 up.
  const Vec2 reach =
      (glm::abs(matrix[0] * local.width) + glm::abs(matrix[1] * local.height)) / 2.0f;
  return Rect::FromCorners(center - reach, center + reach);
}

void SpriteRenderer::Draw(DrawList& list) {
  if (!sprite) return;
  if (material) list.SetBlend(material->blend);
  list.AddSprite(
      sprite.get(), GetTransform().Matrix(), LocalBounds(),
      {material ? color * material->Tint() : color, drawMode, 1 / pixelsPerUnit, flipX, flipY});
  list.SetBlend(Blend::Alpha);
}

}  // namespace lumo
