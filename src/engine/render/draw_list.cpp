#include "engine/render/draw_list.h"

namespace lumo {

/// The map from a local plane to the target's pixels.
struct DrawList::Placement {
  Vec2 origin, right, up;

  Vec2 operator()(float x, float y) const {
    return {origin.x + right.x * x + up.x * y, origin.y + right.y * x + up.y * y};
  }
};

/// A stretch along one local axis, and the fractions of the sprite that its ends show.
struct DrawList::Span {
  float from, to, fromFraction, toFraction;
};

namespace {

constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};
constexpr float kMaxTilesPerAxis = 256;

/// How a sprite is laid along one axis of a rectangle.
struct Axis {
  float start, length, designSize, lowBorder, highBorder;
  bool flip;

  /// Calls `visit(from, to, fromFraction, toFraction)` for each border, and each piece between.
  template <class Visit>
  void Cut(const SpriteStyle& style, Visit visit) const {
    const auto piece = [&](float from, float to, float fromFraction, float toFraction) {
      if (to <= from) return;
      visit(start + (flip ? length - from : from), start + (flip ? length - to : to), fromFraction,
            toFraction);
    };
    if (style.mode == DrawMode::Simple) return piece(0, length, 0, 1);

    // Borders that do not fit shrink together.
    const float borders = lowBorder + highBorder;
    const float scale = std::min(style.unitsPerPixel, borders > 0 ? length / borders : 0);
    const float low = lowBorder * scale, high = length - highBorder * scale;
    const float lowFraction = lowBorder / designSize, highFraction = 1 - highBorder / designSize;
    piece(0, low, 0, lowFraction);
    piece(high, length, highFraction, 1);

    const float tile = (designSize - borders) * style.unitsPerPixel;
    if (style.mode == DrawMode::Sliced || !(tile > 0) || high - low > tile * kMaxTilesPerAxis) {
      return piece(low, high, lowFraction, highFraction);
    }
    for (int i = 0; low + i * tile < high; ++i) {
      const float from = low + i * tile, to = std::min(low + (i + 1) * tile, high);
      piece(from, to, lowFraction, Lerp(lowFraction, highFraction, (to - from) / tile));
    }
  }
};

}  // namespace

void DrawList::Reset(Vec2 targetSize, float density) {
  m_vertices.clear();
  m_indices.clear();
  m_batches.clear();
  m_clips.assign(1, Rect::FromCorners(Vec2(0), targetSize));
  m_opacities.assign(1, 1.0f);
  m_view = Mat4(1);
  m_targetSize = targetSize;
  m_density = density;
  m_blend = Blend::Alpha;
}

void DrawList::PushClip(const Rect& pixels) { m_clips.push_back(Clip().Intersection(pixels)); }

void DrawList::PopClip() {
  if (m_clips.size() > 1) m_clips.pop_back();
}

void DrawList::PushOpacity(float opacity) { m_opacities.push_back(Opacity() * Clamp01(opacity)); }

void DrawList::PopOpacity() {
  if (m_opacities.size() > 1) m_opacities.pop_back();
}

void DrawList::AddSprite(const Sprite* sprite, const Mat4& matrix, const Rect& rect,
                         const SpriteStyle& style) {
  const Pixel color = Pixel::From(style.color.WithAlpha(style.color.a * Opacity()));
  const Placement placement = Place(matrix);
  if (color.a == 0 || rect.IsEmpty() || !IsVisible(placement, rect)) return;
  if (!sprite || !sprite->texture) {
    return AddCell(nullptr, placement, {rect.x, rect.x + rect.width},
                   {rect.y, rect.y + rect.height}, color);
  }

  const Border& border = sprite->border;
  const Axis across{rect.x, rect.width, sprite->size.x, border.left, border.right, style.flipX};
  const Axis up{rect.y, rect.height, sprite->size.y, border.bottom, border.top, style.flipY};
  up.Cut(style, [&](auto... row) {
    across.Cut(style, [&](auto... column) {
      AddCell(sprite, placement, Span{column...}, Span{row...}, color);
    });
  });
}

void DrawList::AddQuad(const TexturePtr& texture, const Mat4& matrix,
                       const std::array<Vertex, 4>& corners) {
  AddTriangles(texture, matrix, corners, kQuadIndices);
}

void DrawList::AddTriangles(const TexturePtr& texture, const Mat4& matrix,
                            std::span<const Vertex> vertices, std::span<const int> indices) {
  const float opacity = Opacity();
  if (indices.empty() || opacity <= 0 || Clip().IsEmpty()) return;
  const std::optional<Vec2> whiteUv = Extend(texture, indices.size());
  const Placement placement = Place(matrix);
  const int base = m_vertices.size();
  for (Vertex vertex : vertices) {
    vertex.position = placement(vertex.position.x, vertex.position.y);
    vertex.color.a = static_cast<uint8_t>(vertex.color.a * opacity + 0.5f);
    if (whiteUv) vertex.uv = *whiteUv;
    m_vertices.push_back(vertex);
  }
  for (int index : indices) m_indices.push_back(base + index);
}

void DrawList::Fill(Color color) {
  const Placement pixels{{0, 0}, {1, 0}, {0, 1}};
  AddCell(nullptr, pixels, {0, m_targetSize.x}, {0, m_targetSize.y},
          Pixel::From(color.WithAlpha(color.a * Opacity())));
}

DrawList::Placement DrawList::Place(const Mat4& matrix) const {
  return {m_view * matrix[3], m_view * matrix[0], m_view * matrix[1]};
}

bool DrawList::IsVisible(const Placement& placement, const Rect& rect) const {
  const Vec2 center = placement(rect.x + rect.width / 2, rect.y + rect.height / 2);
  const Vec2 reach =
      (glm::abs(placement.right) * rect.width + glm::abs(placement.up) * rect.height) / 2.0f;
  return !Rect::FromCorners(center - reach, center + reach).Intersection(Clip()).IsEmpty();
}

void DrawList::AddCell(const Sprite* sprite, const Placement& placement, Span x, Span y,
                       Pixel color) {
  static const TexturePtr kNoTexture;
  const std::optional<Vec2> whiteUv = Extend(sprite ? sprite->texture : kNoTexture, 6);
  const Vec2 from =
      sprite ? sprite->Uv({x.fromFraction, y.fromFraction}) : whiteUv.value_or(Vec2());
  const Vec2 to = sprite ? sprite->Uv({x.toFraction, y.toFraction}) : from;

  for (int index : kQuadIndices) m_indices.push_back(m_vertices.size() + index);
  m_vertices.push_back({placement(x.from, y.from), color, from});
  m_vertices.push_back({placement(x.to, y.from), color, {to.x, from.y}});
  m_vertices.push_back({placement(x.to, y.to), color, to});
  m_vertices.push_back({placement(x.from, y.to), color, {from.x, to.y}});
}

// Makes the last batch cover that many more indices. When a solid shape has joined a textured
// batch, gives the texture coordinates that it must use.
std::optional<Vec2> DrawList::Extend(const TexturePtr& texture, int indexCount) {
  if (!m_batches.empty()) {
    Batch& last = m_batches.back();
    const bool borrowsWhite = !texture && last.texture && last.texture->whiteUv;
    if (last.blend == m_blend && last.clip == Clip() && (last.texture == texture || borrowsWhite)) {
      last.indexCount += indexCount;
      return borrowsWhite ? last.texture->whiteUv : std::nullopt;
    }
  }
  m_batches.push_back({texture, m_blend, Clip(), static_cast<int>(m_indices.size()), indexCount});
  return std::nullopt;
}

}  // namespace lumo
