// A light on a flat stage: a soft additive glow whose strength is its intensity.
#pragma once

#include "engine/render/sprite_renderer.h"

namespace lumo {

/// Drawn as its sprite, with the colour's alpha times the intensity (at most fully opaque) and
/// the size growing gently with it, so that a flare reads as brighter and wider.
class Light : public SpriteRenderer {
 public:
  float intensity = 1;

  void Draw(DrawList& list) override;
};

}  // namespace lumo
