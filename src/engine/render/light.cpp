/*
 * Lends the base renderer a brightened colour and a scaled size for one draw, then restores the
 * authored values.
 */
#include "engine/render/light.h"

#include <algorithm>

namespace lumo {

void Light::Draw(DrawList& list) {
  const float strength = std::max(0.0f, intensity);
  const Color authored = color;
  const std::optional<Vec2> authoredSize = size;
  color.a = std::min(1.0f, authored.a * strength);
  if (sprite) {
    // The factor is 0.75 at strength 0, 1 at 1, and 1.5 from 3 upwards.
    size = size.value_or(sprite->size / pixelsPerUnit) * (0.75f + 0.25f * std::min(strength, 3.0f));
  }
  SpriteRenderer::Draw(list);
  color = authored;
  size = authoredSize;
}

}  // namespace lumo
