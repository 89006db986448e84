// The triangles of one picture, gathered into as few draw calls as their order allows.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/blend.h"
#include "engine/render/sprite.h"

namespace lumo {

/// Texture coordinates run from the texture's top left.
struct Vertex {
  Vec2 position{0};
  Pixel color{255, 255, 255, 255};
  Vec2 uv{0};
};

enum class DrawMode { Simple, Sliced, Tiled };

struct SpriteStyle {
  Color color = kWhite;
  DrawMode mode = DrawMode::Simple;
  /// Local units to one design pixel: it sizes the borders when sliced and the tiles when tiled.
  float unitsPerPixel = 1;
  bool flipX = false, flipY = false;
};

/// Shapes are given in a local space with its matrix to the world. The view takes the world to the
/// target's pixels, y-up from the bottom left. A null texture or sprite draws solid colour.
class DrawList {
 public:
  /// A run of indices that one draw call covers.
  struct Batch {
    TexturePtr texture;
    Blend blend = Blend::Alpha;
    Rect clip;
    int firstIndex = 0, indexCount = 0;
  };

  /// Empties the list, keeping its memory. `density` is the device's pixels to one of the target's,
  /// across and up: they differ on a target stretched over a picture of another shape. The picture
  /// starts as `background`.
  void Reset(Vec2 targetSize, Vec2 density, Color background);
  void Reset(Vec2 targetSize, float density = 1, Color background = kClear) {
    Reset(targetSize, Vec2(density), background);
  }
  Vec2 TargetSize() const { return m_targetSize; }
  /// The colour that the picture is cleared to before the triangles are drawn.
  Color Background() const { return m_background; }

  const Mat4& View() const { return m_view; }
  void SetView(const Mat4& worldToPixels) { m_view = worldToPixels; }
  Blend GetBlend() const { return m_blend; }
  /// Whoever changes it puts Alpha back.
  void SetBlend(Blend blend) { m_blend = blend; }

  /// In the target's pixels, whatever the view; it narrows the clip already in force.
  void PushClip(const Rect& pixels);
  void PopClip();
  const Rect& Clip() const { return m_clips.back(); }
  /// Multiplies the alpha of everything added until the pop.
  void PushOpacity(float opacity);
  void PopOpacity();
  float Opacity() const { return m_opacities.back(); }

  /// Fills `rect` with the sprite.
  void AddSprite(const Sprite* sprite, const Mat4& matrix, const Rect& rect,
                 const SpriteStyle& style = {});
  /// The corners go round the quad.
  void AddQuad(const TexturePtr& texture, const Mat4& matrix, const std::array<Vertex, 4>& corners);
  void AddTriangles(const TexturePtr& texture, const Mat4& matrix, std::span<const Vertex> vertices,
                    std::span<const int> indices);
  /// Covers the whole target, whatever the view. Where the clip is the whole target, an opaque
  /// fill drops what it covers, and a fill of a list still empty only changes its background.
  void Fill(Color color);

  /// The device's pixels to one of the target's, across and up.
  Vec2 Density() const { return m_density; }

  /// Leaves out the triangles that nothing shows: those that a later opaque rectangle covers whole,
  /// those wholly outside their clip, and those with no alpha at any corner. Call it once the list
  /// is complete; the picture it draws is the same.
  void DropHidden();

  const std::vector<Vertex>& Vertices() const { return m_vertices; }
  const std::vector<int>& Indices() const { return m_indices; }
  const std::vector<Batch>& Batches() const { return m_batches; }
  int DrawCalls() const { return static_cast<int>(m_batches.size()); }
  /// The summed area of the triangles, each cut to its batch's clip, in the target's pixels: what a
  /// rasteriser shades, counting overdraw.
  double ShadedArea() const;

 private:
  struct Placement;
  struct Span;
  struct Outline;

  Placement Place(const Mat4& matrix) const;
  bool IsVisible(const Placement& placement, const Rect& rect) const;
  void AddCell(const Sprite* sprite, const Placement& placement, Span x, Span y, Pixel color);
  /// The corners, in the sprite's texels from its top left, of the part of a cell that can show
  /// anything, when that is worth drawing in place of the whole cell; none otherwise.
  Outline OutlineOf(const Sprite& sprite, const Placement& placement, Span x, Span y) const;
  /// Notes an opaque rectangle, given by its local ranges across and up.
  void AddCover(const Placement& placement, Vec2 across, Vec2 up);
  /// Empties the triangles, batches and what is known to hide or show, keeping their memory.
  void ClearShapes();
  /// The box in the target's pixels of a local rectangle.
  static Rect Bounds(const Placement& placement, Vec2 across, Vec2 up);
  /// The local range of the part of a span whose fractions lie between `low` and `high`.
  static std::optional<Vec2> Within(const Span& span, float low, float high);
  std::optional<Vec2> Extend(const TexturePtr& texture, int indexCount);

  /// An opaque rectangle in the target's pixels, and where its triangles begin.
  struct Cover {
    Rect rect;
    size_t firstIndex;
  };

  /// The triangles of one cell drawn as its outline, which lie within `rect`. They are cut alike,
  /// so that they share their draws.
  struct Outlined {
    Rect rect;
    size_t firstIndex, indexCount;
  };
  /// The outlined cell whose triangles hold that index, if any; `cursor` moves on through the
  /// cells as the indices rise.
  const Outlined* OutlinedAt(size_t index, size_t& cursor) const;

  std::vector<Vertex> m_vertices;
  std::vector<Cover> m_covers;
  std::vector<Outlined> m_outlined;
  std::vector<int> m_kept;
  std::vector<int> m_indices;
  std::vector<Batch> m_batches;
  std::vector<Rect> m_clips{Rect{}};
  std::vector<float> m_opacities{1.0f};
  Mat4 m_view{1};
  Vec2 m_targetSize{0};
  Vec2 m_density{1};
  Blend m_blend = Blend::Alpha;
  Color m_background = kClear;
};

}  // namespace lumo
