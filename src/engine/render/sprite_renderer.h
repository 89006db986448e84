// Draws a sprite in the world, with its pivot at the object's origin.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace lumo {

class SpriteRenderer : public Renderer {
 public:
  /// Shows art at its design size to a camera that sees 36 units from top to bottom.
  static constexpr float kDefaultPixelsPerUnit = 960.0f / 36;

  /// Null draws nothing.
  SpritePtr sprite;
  /// Null is plain alpha blending.
  MaterialPtr material;
  /// Design pixels to a local unit.
  float pixelsPerUnit = kDefaultPixelsPerUnit;
  DrawMode drawMode = DrawMode::Simple;
  /// In local units, in place of the sprite's own size.
  std::optional<Vec2> size;
  /// Mirrors about the pivot.
  bool flipX = false, flipY = false;

  /// What is drawn, in local units.
  Rect LocalBounds() const;
  /// The same in the world, axis-aligned.
  Rect Bounds() const;

  void Draw(DrawList& list) override;
};

}  // namespace lumo
