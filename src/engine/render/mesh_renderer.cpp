/*
 * Builds quads for sprites and adds tinted meshes to the draw list. `Draw` rejects unusable meshes
 * first, then tints a copy of the vertices in `m_tinted`, because the mesh itself may be shared
 * and must keep its colours.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/object/transform.h"

namespace lumo {
namespace {

Pixel Tinted(Pixel pixel, Color tint) {
  return Pixel::From(Color{pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, pixel.a / 255.0f} *
                     tint);
}

}  // namespace

MeshPtr Mesh::Quad(const Sprite& sprite, Vec2 size) {
  auto quad = std::make_shared<Mesh>();
  // The pivot lands on the local origin: a size of (4, 2) with a pivot of (0.5, 0) runs from (-2,
  // 0) to (2, 2).
  const Vec2 from = -sprite.pivot * size, to = from + size;
  const bool textured = sprite.texture != nullptr;
  const auto uv = [&](Vec2 fraction) { return textured ? sprite.Uv(fraction) : Vec2(0); };
  const Pixel white{255, 255, 255, 255};
  quad->vertices = {{from, white, uv({0, 0})},
                    {{to.x, from.y}, white, uv({1, 0})},
                    {to, white, uv({1, 1})},
                    {{from.x, to.y}, white, uv({0, 1})}};
  // Two triangles that share the diagonal from corner 0 to corner 2.
  quad->indices = {0, 1, 2, 0, 2, 3};
  return quad;
}

void MeshRenderer::SetSprite(const SpritePtr& sprite, Vec2 size) {
  texture = sprite ? sprite->texture : nullptr;
  mesh = sprite ? Mesh::Quad(*sprite, size) : nullptr;
}

void MeshRenderer::Draw(DrawList& list) {
  if (!mesh || mesh->indices.empty()) return;
  const Color tint = material ? color * material->Tint() : color;
  if (tint.a <= 0) return;
  // An index past the vertices would read outside what the list holds: such a mesh draws nothing.
  const auto outside = [&](int index) {
    return index < 0 || index >= static_cast<int>(mesh->vertices.size());
  };
  // Indices that do not make whole triangles are refused as well.
  if (mesh->indices.size() % 3 != 0 || std::ranges::any_of(mesh->indices, outside)) return;

  m_tinted.assign(mesh->vertices.begin(), mesh->vertices.end());
  for (Vertex& vertex : m_tinted) vertex.color = Tinted(vertex.color, tint);
  // Every early return comes before this, so none can leave the material's blend in force for the
  // shapes that follow.
  if (material) list.SetBlend(material->blend);
  list.AddTriangles(texture, GetTransform().Matrix(), m_tinted, mesh->indices);
  list.SetBlend(Blend::Alpha);
}

}  // namespace lumo
