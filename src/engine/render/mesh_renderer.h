// Draws a mesh of coloured, textured triangles in the world, through its material's blend and tint.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace lumo {

/// Triangles in local units. Renderers may share one mesh.
struct Mesh {
  std::vector<Vertex> vertices;
  /// Three to a triangle, into `vertices`.
  std::vector<int> indices;

  /// A quad of `size` local units that shows the whole sprite, placed by its pivot.
  static std::shared_ptr<const Mesh> Quad(const Sprite& sprite, Vec2 size);
};

using MeshPtr = std::shared_ptr<const Mesh>;

class MeshRenderer : public Renderer {
 public:
  /// Null draws nothing.
  MeshPtr mesh;
  /// Null draws solid colour: the white of the atlas it is batched with, when there is one.
  TexturePtr texture;
  /// Null is plain alpha blending.
  MaterialPtr material;

  /// Shows the sprite as a quad of `size` local units.
  void SetSprite(const SpritePtr& sprite, Vec2 size);

  void Draw(DrawList& list) override;

 private:
  /// The mesh's vertices in this frame's colour, kept to save an allocation each frame.
  std::vector<Vertex> m_tinted;
};

}  // namespace lumo
