#include "engine/render/draw_list.h"

#include "engine/render/rect_subtraction.h"

namespace lumo {
namespace {

/// A convex polygon of at most eight corners, as a triangle or a rectangle is once cut by four
/// lines.
template <class Point>
struct ConvexPolygon {
  using Scalar = typename Point::value_type;

  std::array<Point, 8> corners;
  size_t count = 0;

  bool IsEmpty() const { return count < 3; }
  /// Keeps the part where `normal · point <= bound`.
  void Cut(Point normal, Scalar bound) {
    std::array<Point, 8> kept{};
    size_t k = 0;
    for (size_t i = 0; i < count; ++i) {
      const Point a = corners[i], b = corners[(i + 1) % count];
      const Scalar da = glm::dot(normal, a) - bound, db = glm::dot(normal, b) - bound;
      if (da <= 0 && k < kept.size()) kept[k++] = a;
      if ((da < 0) != (db < 0) && da != 0 && db != 0 && k < kept.size()) {
        kept[k++] = a + (b - a) * (da / (da - db));
      }
    }
    corners = kept;
    count = k;
  }
  double Area() const {
    double twice = 0;
    for (size_t i = 0; i < count; ++i) {
      const Point a = corners[i], b = corners[(i + 1) % count];
      twice += double(a.x) * b.y - double(b.x) * a.y;
    }
    return std::abs(twice) / 2;
  }
};

}  // namespace

/// The map from a local plane to the target's pixels.
struct DrawList::Placement {
  Vec2 origin, right, up;

  /// The target's own pixels.
  static Placement Pixels() { return {{0, 0}, {1, 0}, {0, 1}}; }

  Vec2 operator()(float x, float y) const {
    return {origin.x + right.x * x + up.x * y, origin.y + right.y * x + up.y * y};
  }
};

/// The part of a cell that can show anything, in the sprite's texels from its top left: a rectangle
/// cut by at most four lines, within the cell's texels from `low` to `high`.
struct DrawList::Outline : ConvexPolygon<Vec2> {
  Vec2 low{0}, high{0};
  /// Each runs from a whole side of the cell, corner to corner, to the octagon's two corners that
  /// stepped in from that side, which it shares.
  std::array<std::array<Vec2, 4>, 4> strips{};
  size_t stripCount = 0;

  int TriangleCount() const { return static_cast<int>(count - 2 + 2 * stripCount); }
  double DrawnArea() const {
    double area = Area();
    for (size_t i = 0; i < stripCount; ++i) {
      const auto& [a, b, c, d] = strips[i];
      area += ConvexPolygon<Vec2>{{a, b, c, d}, 4}.Area();
    }
    return area;
  }

  /// Along a slanted side of the cell, only the quad's own corners snap to a rasteriser's grid on
  /// the line of that side: an octagon's side that runs along it between other points would leave
  /// a pixel centre on the quad's edge inside one and outside the other. So such corners step in
  /// along the octagon's other sides, into what shows nothing, and a strip fills the gap from the
  /// whole side. False where the octagon meets a side in a way that this leaves alone.
  bool StepInFromSlantedSides() {
    const std::array<Vec2, 8> octagon = corners;
    for (size_t j = 0; j < count; ++j) {
      const Vec2 a = octagon[j], b = octagon[(j + 1) % count];
      const int side = SidesOf(a) & SidesOf(b);
      if (side == 0 || (IsCellCorner(a) && IsCellCorner(b))) continue;
      const Vec2 before = octagon[(j + count - 1) % count], after = octagon[(j + 2) % count];
      if ((SidesOf(before) | SidesOf(after)) & side || stripCount == strips.size()) return false;
      const Vec2 inA = IsCellCorner(a) ? a : StepTowards(a, before);
      const Vec2 inB = IsCellCorner(b) ? b : StepTowards(b, after);
      corners[j] = inA;
      corners[(j + 1) % count] = inB;
      strips[stripCount++] = {CellCornerNear(a, side), CellCornerNear(b, side), inB, inA};
    }
    return true;
  }

 private:
  /// The sides of the cell that the point lies on: left, right, top and bottom, a bit each.
  int SidesOf(Vec2 point) const {
    return (point.x == low.x) | (point.x == high.x) << 1 | (point.y == low.y) << 2 |
           (point.y == high.y) << 3;
  }
  bool IsCellCorner(Vec2 point) const {
    const int sides = SidesOf(point);
    return (sides & 3) && (sides & 12);
  }
  Vec2 CellCornerNear(Vec2 point, int side) const {
    const auto nearer = [](float at, float from, float to) {
      return std::abs(at - from) <= std::abs(at - to) ? from : to;
    };
    return side & 3 ? Vec2(point.x, nearer(point.y, low.y, high.y))
                    : Vec2(nearer(point.x, low.x, high.x), point.y);
  }
  /// Half a texel, which is a quarter of a pixel or more wherever a cell is outlined: far more
  /// than a rasteriser's rounding.
  static Vec2 StepTowards(Vec2 from, Vec2 to) {
    return from + (to - from) * std::min(0.5f, 0.5f / glm::length(to - from));
  }
};

/// A stretch along one local axis, and the fractions of the sprite that its ends show.
struct DrawList::Span {
  float from, to, fromFraction, toFraction;

  /// The local place of a fraction of the sprite.
  float At(float fraction) const {
    return Lerp(from, to, (fraction - fromFraction) / (toFraction - fromFraction));
  }
};

namespace {

constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};
constexpr float kMaxTilesPerAxis = 256;
/// When looking for what is hidden, and cutting shapes to what shows, pays for itself. Shares are
/// of the target's area.
struct CutCosts {
  /// Each cover costs a look for every triangle before it: smaller ones hide too little.
  float smallestCover = 1 / 1024.0f;
  /// A cell at least this large is drawn as the octagon that its content and diagonals leave, when
  /// that keeps at most `outlineKeeps` of its box.
  float smallestOutlined = 1 / 256.0f, outlineKeeps = 0.9f;
  /// A triangle at least this large is cut to the parts that later covers leave.
  float smallestCut = 1 / 128.0f;
  /// Covers smaller than this share of the triangle's box would cut it into more pieces than they
  /// spare.
  float smallestCoverOfBox = 1 / 128.0f;
  size_t mostPieces = 32;
  /// Cut pieces are draws of their own: a list spends at most this many more on them.
  size_t mostExtraDraws = 96;
  /// A cut spares at least this share of the target for each eight of its pieces, or fewer.
  double sparedPerEightPieces = 1 / 64.0;
};
constexpr CutCosts kCosts;

/// How far, in texels, filtering reaches past the texels that show.
struct FilterReach {
  /// Inside the edge of a sprite's opaque core.
  float coreInset = 4;
  /// When a texel covers a pixel or more, and when it covers down to half a pixel, which samples
  /// the next level of detail too. Cells drawn smaller are not outlined.
  float nearReach = 2, farReach = 4;
};
constexpr FilterReach kReach;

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

/// The vertex at `t` of the way from `a` to `b`: exactly `a` at 0 and `b` at 1, and exactly on
/// the line where both share a coordinate, as the corners of an upright side do.
Vertex Between(const Vertex& a, const Vertex& b, float t) {
  const auto mix = [t](Vec2 from, Vec2 to) { return t == 1 ? to : from + (to - from) * t; };
  return {mix(a.position, b.position), a.color, mix(a.uv, b.uv)};
}

/// The area of the triangle once cut to the rectangle.
double ClippedArea(std::array<Vec2, 3> corners, const Rect& clip) {
  ConvexPolygon<glm::dvec2> polygon{{corners[0], corners[1], corners[2]}, 3};
  const glm::dvec2 min = clip.Min(), max = clip.Max();
  polygon.Cut({-1, 0}, -min.x);
  polygon.Cut({1, 0}, max.x);
  polygon.Cut({0, -1}, -min.y);
  polygon.Cut({0, 1}, max.y);
  return polygon.Area();
}

}  // namespace

double DrawList::ShadedArea() const {
  double area = 0;
  for (const Batch& batch : m_batches) {
    const Rect clip = batch.clip.Intersection(Rect::FromCorners(Vec2(0), m_targetSize));
    if (clip.IsEmpty()) continue;
    for (int i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount; i += 3) {
      area += ClippedArea({m_vertices[m_indices[i]].position, m_vertices[m_indices[i + 1]].position,
                           m_vertices[m_indices[i + 2]].position},
                          clip);
    }
  }
  return area;
}

void DrawList::Reset(Vec2 targetSize, Vec2 density, Color background) {
  m_background = background;
  ClearShapes();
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
  // A solid, opaque rectangle, as a gradient's band is, hides what is under it.
  if (!texture && vertices.size() == 4 && indices.size() == 6 && opacity >= 1 &&
      m_blend == Blend::Alpha &&
      std::ranges::all_of(vertices, [](const Vertex& v) { return v.color.a == 255; })) {
    std::array<Vec2, 4> corners;
    for (size_t i = 0; i < 4; ++i)
      corners[i] = placement(vertices[i].position.x, vertices[i].position.y);
    const bool square = (corners[0].x == corners[1].x && corners[1].y == corners[2].y &&
                         corners[2].x == corners[3].x && corners[3].y == corners[0].y) ||
                        (corners[0].y == corners[1].y && corners[1].x == corners[2].x &&
                         corners[2].y == corners[3].y && corners[3].x == corners[0].x);
    const bool fan = std::ranges::equal(indices, kQuadIndices);
    if (square && fan) {
      const Vec2 low = glm::min(corners[0], corners[2]), high = glm::max(corners[0], corners[2]);
      AddCover(Placement::Pixels(), {low.x, high.x}, {low.y, high.y});
    }
  }
  for (Vertex vertex : vertices) {
    vertex.position = placement(vertex.position.x, vertex.position.y);
    vertex.color.a = static_cast<uint8_t>(vertex.color.a * opacity + 0.5f);
    if (whiteUv) vertex.uv = *whiteUv;
    m_vertices.push_back(vertex);
  }
  for (int index : indices) m_indices.push_back(base + index);
}

void DrawList::Fill(Color color) {
  const Pixel pixel = Pixel::From(color.WithAlpha(color.a * Opacity()));
  const bool whole = m_blend == Blend::Alpha && Clip() == Rect::FromCorners(Vec2(0), m_targetSize);
  if (whole && (pixel.a == 255 || m_indices.empty())) {
    // The picture starts in the colour that the fill leaves, and is not shaded a second time.
    const float alpha = pixel.a / 255.0f;
    const Color over = color.WithAlpha(1) * alpha, under = m_background * m_background.a;
    const Color sum = over + under * (1 - alpha);
    const float sumAlpha = alpha + m_background.a * (1 - alpha);
    m_background = sumAlpha > 0 ? (sum * (1 / sumAlpha)).WithAlpha(sumAlpha) : kClear;
    if (pixel.a == 255) ClearShapes();
    return;
  }
  AddCell(nullptr, Placement::Pixels(), {0, m_targetSize.x}, {0, m_targetSize.y}, pixel);
}

namespace {

/// Whether `outer` holds all of `inner`.
bool Holds(const Rect& outer, const Rect& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && inner.Max().x <= outer.Max().x &&
         inner.Max().y <= outer.Max().y;
}

double AreaOf(std::span<const Rect> rects) {
  double sum = 0;
  for (const Rect& rect : rects) sum += double(rect.width) * rect.height;
  return sum;
}

/// The rectangle grown out to whole device pixels, as a scissor cuts, `grid` of them to a pixel.
Rect OutToDevicePixels(const Rect& rect, Vec2 grid) {
  return Rect::FromCorners(glm::floor(rect.Min() * grid) / grid,
                           glm::ceil(rect.Max() * grid) / grid);
}

/// The device pixels that a cover surely shades: those whose centres lie inside it by more than
/// the rounding of any rasteriser. Beyond the picture's own edges, to which boxes are cut, nothing
/// is shaded, so a cover that reaches an edge reaches past it.
Rect SurelyShaded(const Rect& cover, const Rect& picture, Vec2 grid) {
  constexpr float kRounding = 1 / 16.0f;
  const Vec2 min = cover.Min(), max = cover.Max();
  const Vec2 low = glm::ceil(min * grid - 0.5f + kRounding) / grid;
  const Vec2 high = glm::floor(max * grid + 0.5f - kRounding) / grid;
  return Rect::FromCorners({min.x <= 0 ? -1 : low.x, min.y <= 0 ? -1 : low.y},
                           {max.x >= picture.width ? picture.width + 1 : high.x,
                            max.y >= picture.height ? picture.height + 1 : high.y});
}

/// Decides what a triangle's box is drawn as: whole, within its batch's clip, or as the pieces
/// that later covers leave of it, each a scissor of its own, where they spare enough to pay for
/// their draws.
class BoxCutter {
 public:
  explicit BoxCutter(const Rect& picture, Vec2 grid)
      : m_area(picture.width * picture.height), m_grid(grid) {}

  /// The pieces to draw, empty for the whole box; null when the covers leave nothing of it.
  const std::vector<Rect>* Cut(const Rect& box, std::span<const Rect> covers) {
    m_pieces.clear();
    if (box.width * box.height < m_area * kCosts.smallestCut) return &m_pieces;
    const Rect whole = OutToDevicePixels(box, m_grid);
    m_over.clear();
    for (const Rect& cover : covers) {
      const Rect part = cover.Intersection(whole);
      if (!part.IsEmpty() &&
          part.width * part.height >= whole.width * whole.height * kCosts.smallestCoverOfBox) {
        m_over.push_back(part);
      }
    }
    m_subtraction.Subtract(whole, m_over, m_pieces);
    if (m_pieces.empty()) return nullptr;
    if (!PaysFor(whole)) m_pieces.clear();
    m_extraDraws += m_pieces.size();
    return &m_pieces;
  }

 private:
  bool PaysFor(const Rect& whole) const {
    if (m_over.empty()) return false;
    if (m_pieces.size() > kCosts.mostPieces) return false;
    if (m_extraDraws + m_pieces.size() > kCosts.mostExtraDraws) return false;
    const double spared = double(whole.width) * whole.height - AreaOf(m_pieces);
    const double eights = std::max(1.0, m_pieces.size() / 8.0);
    return spared >= double(m_area) * eights * kCosts.sparedPerEightPieces;
  }

  RectSubtraction m_subtraction;
  std::vector<Rect> m_over, m_pieces;
  float m_area;
  Vec2 m_grid;
  size_t m_extraDraws = 0;
};

/// Gathers the triangles that stay into batches again: triangles in a row that keep the same
/// pieces share their draws, one for each piece.
class Rebatching {
 public:
  Rebatching(const std::vector<int>& indices, std::vector<int>& kept,
             std::vector<DrawList::Batch>& batches)
      : m_indices(indices), m_kept(kept), m_batches(batches) {
    m_kept.clear();
    m_batches.clear();
  }

  void Add(const DrawList::Batch& batch, int firstIndex, const std::vector<Rect>& pieces) {
    if (pieces != m_pending) End(batch);
    m_pending = pieces;
    m_group.insert(m_group.end(), m_indices.begin() + firstIndex,
                   m_indices.begin() + firstIndex + 3);
  }
  /// Closes the run of triangles, as at the end of the batch they came from.
  void End(const DrawList::Batch& batch) {
    if (m_group.empty()) return;
    if (m_pending.empty()) Emit(batch, batch.clip);
    for (const Rect& piece : m_pending) Emit(batch, piece.Intersection(batch.clip));
    m_group.clear();
  }

 private:
  void Emit(const DrawList::Batch& batch, const Rect& clip) {
    if (clip.IsEmpty()) return;
    DrawList::Batch* last = m_batches.empty() ? nullptr : &m_batches.back();
    if (last && last->texture == batch.texture && last->blend == batch.blend &&
        last->clip == clip) {
      last->indexCount += m_group.size();
    } else {
      m_batches.push_back({batch.texture, batch.blend, clip, static_cast<int>(m_kept.size()),
                           static_cast<int>(m_group.size())});
    }
    m_kept.insert(m_kept.end(), m_group.begin(), m_group.end());
  }

  const std::vector<int>& m_indices;
  std::vector<int>& m_kept;
  std::vector<DrawList::Batch>& m_batches;
  std::vector<Rect> m_pending;
  std::vector<int> m_group;
};

}  // namespace

const DrawList::Outlined* DrawList::OutlinedAt(size_t index, size_t& cursor) const {
  while (cursor + 1 < m_outlined.size() && m_outlined[cursor + 1].firstIndex <= index) ++cursor;
  if (cursor >= m_outlined.size()) return nullptr;
  const Outlined& cell = m_outlined[cursor];
  return cell.firstIndex <= index && index < cell.firstIndex + cell.indexCount ? &cell : nullptr;
}

void DrawList::DropHidden() {
  const Rect picture = Rect::FromCorners(Vec2(0), m_targetSize);
  const Vec2 grid = m_density, margin = 1.0f / grid;
  std::vector<Rect> covers;
  for (const Cover& cover : m_covers) covers.push_back(SurelyShaded(cover.rect, picture, grid));
  BoxCutter cutter(picture, grid);
  std::vector<Batch> batches;
  Rebatching rebatching(m_indices, m_kept, batches);

  size_t outlines = 0, later = 0;
  for (const Batch& batch : m_batches) {
    const Rect reach = Rect::FromCorners(batch.clip.Min() - margin, batch.clip.Max() + margin)
                           .Intersection(picture);
    for (int i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount; i += 3) {
      const Vertex &a = m_vertices[m_indices[i]], &b = m_vertices[m_indices[i + 1]],
                   &c = m_vertices[m_indices[i + 2]];
      Rect box = Rect::Around({a.position, b.position, c.position}).Intersection(reach);
      const Outlined* outline = OutlinedAt(i, outlines);

      // Covers are in the order they were added: only those from `later` on come after this.
      while (later < m_covers.size() && m_covers[later].firstIndex <= size_t(i)) ++later;
      const std::span<const Rect> over(covers.begin() + later, covers.end());
      if (box.width < 0 || box.height < 0 || (a.color.a | b.color.a | c.color.a) == 0 ||
          std::ranges::any_of(over, [&](const Rect& cover) { return Holds(cover, box); })) {
        continue;
      }
      // The triangles of an outline that show are cut as one.
      if (outline) box = outline->rect.Intersection(reach);
      const std::vector<Rect>* pieces = cutter.Cut(box, over);
      if (pieces) rebatching.Add(batch, i, *pieces);
    }
    rebatching.End(batch);
  }
  m_indices.swap(m_kept);
  m_batches = std::move(batches);
  m_covers.clear();
  m_outlined.clear();
}

void DrawList::ClearShapes() {
  m_vertices.clear();
  m_indices.clear();
  m_batches.clear();
  m_covers.clear();
  m_outlined.clear();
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

DrawList::Outline DrawList::OutlineOf(const Sprite& sprite, const Placement& placement, Span x,
                                      Span y) const {
  const Diagonals& diagonals = sprite.diagonals;
  const PixelRect& content = sprite.content;
  if (!diagonals.IsKnown() || content.width <= 0) return {};
  const Vec2 texels(sprite.rect.width, sprite.rect.height);
  const Vec2 fractions(x.toFraction - x.fromFraction, y.toFraction - y.fromFraction);
  if (!(fractions.x > 0 && fractions.y > 0)) return {};
  const Vec2 pixels(glm::length(placement.right) * std::abs(x.to - x.from),
                    glm::length(placement.up) * std::abs(y.to - y.from));
  const Vec2 texelsPerPixel = fractions * texels / pixels;
  const float shrink = std::max(texelsPerPixel.x, texelsPerPixel.y);
  if (!(shrink <= 2)) return {};
  const float reach = shrink <= 1 ? kReach.nearReach : kReach.farReach;
  const Rect cell = Bounds(placement, {x.from, x.to}, {y.from, y.to});
  if (cell.width * cell.height < m_targetSize.x * m_targetSize.y * kCosts.smallestOutlined) {
    return {};
  }

  // The cell's texels, from the sprite's top left, cut to the content and the diagonals.
  const Vec2 low(x.fromFraction * texels.x, (1 - y.toFraction) * texels.y);
  const Vec2 high(x.toFraction * texels.x, (1 - y.fromFraction) * texels.y);
  const Vec2 from = glm::max(low, Vec2(content.x, content.y) - reach);
  const Vec2 to =
      glm::min(high, Vec2(content.x + content.width, content.y + content.height) + reach);
  if (!(to.x > from.x && to.y > from.y)) return {};
  ConvexPolygon<Vec2> octagon{{from, Vec2(to.x, from.y), to, Vec2(from.x, to.y)}, 4};
  // Each diagonal band widens by the reach along both axes.
  octagon.Cut({-1, -1}, 2 * reach - diagonals.sumLow);
  octagon.Cut({1, 1}, diagonals.sumHigh + 2 * reach);
  octagon.Cut({-1, 1}, 2 * reach - diagonals.differenceLow);
  octagon.Cut({1, -1}, diagonals.differenceHigh + 2 * reach);
  Outline outline{octagon, low, high};
  const bool upright = (placement.right.y == 0 && placement.up.x == 0) ||
                       (placement.right.x == 0 && placement.up.y == 0);
  if (!upright && !outline.StepInFromSlantedSides()) return {};
  const double box = double(high.x - low.x) * (high.y - low.y);
  if (outline.IsEmpty() || outline.DrawnArea() > box * kCosts.outlineKeeps) return {};
  return outline;
}

void DrawList::AddCell(const Sprite* sprite, const Placement& placement, Span x, Span y,
                       Pixel color) {
  static const TexturePtr kNoTexture;
  const Outline outline = sprite ? OutlineOf(*sprite, placement, x, y) : Outline{};
  const int indexCount = outline.IsEmpty() ? 6 : 3 * outline.TriangleCount();
  const std::optional<Vec2> whiteUv = Extend(sprite ? sprite->texture : kNoTexture, indexCount);
  const Vec2 from =
      sprite ? sprite->Uv({x.fromFraction, y.fromFraction}) : whiteUv.value_or(Vec2());
  const Vec2 to = sprite ? sprite->Uv({x.toFraction, y.toFraction}) : from;
  const std::array<Vertex, 4> quad{Vertex{placement(x.from, y.from), color, from},
                                   Vertex{placement(x.to, y.from), color, {to.x, from.y}},
                                   Vertex{placement(x.to, y.to), color, to},
                                   Vertex{placement(x.from, y.to), color, {from.x, to.y}}};

  const bool opaque = color.a == 255 && m_blend == Blend::Alpha;
  const Vec2 size = sprite ? Vec2(sprite->rect.width, sprite->rect.height) : Vec2(0);
  if (!sprite) {
    if (opaque) AddCover(placement, {x.from, x.to}, {y.from, y.to});
  } else if (const PixelRect& core = sprite->core; opaque && core.width > 0) {
    // Filtering reaches past the opaque texels by a few, at the coarser levels of detail, except
    // at the sprite's own edges, which its padding repeats.
    const auto inset = [](float edge, float end) {
      return edge > 0 && edge < end ? kReach.coreInset : 0.0f;
    };
    const float left = core.x + inset(core.x, size.x);
    const float right = core.x + core.width - inset(core.x + core.width, size.x);
    const float top = core.y + inset(core.y, size.y);
    const float bottom = core.y + core.height - inset(core.y + core.height, size.y);
    const std::optional<Vec2> across = Within(x, left / size.x, right / size.x);
    const std::optional<Vec2> up = Within(y, 1 - bottom / size.y, 1 - top / size.y);
    if (across && up) AddCover(placement, *across, *up);
  }
  if (!outline.IsEmpty()) {
    // Fans of the octagon's corners and of its strips', each placed between the whole cell's own,
    // so that those at the cell's corners are the same points.
    std::array<Vec2, 8 + 4 * 4> positions;
    size_t placed = 0;
    const auto fan = [&](std::span<const Vec2> corners) {
      const int start = static_cast<int>(m_vertices.size());
      for (const Vec2 corner : corners) {
        const Vec2 t = (corner - outline.low) / (outline.high - outline.low);
        // The texels' top left is the cell's corner at the start of its span across and the end
        // of its span up.
        const Vertex top = Between(quad[3], quad[2], t.x), bottom = Between(quad[0], quad[1], t.x);
        m_vertices.push_back(Between(top, bottom, t.y));
        positions[placed++] = m_vertices.back().position;
      }
      for (int i = 1; i + 1 < static_cast<int>(corners.size()); ++i) {
        m_indices.insert(m_indices.end(), {start, start + i, start + i + 1});
      }
    };
    const size_t firstIndex = m_indices.size();
    fan(std::span(outline.corners.data(), outline.count));
    for (size_t i = 0; i < outline.stripCount; ++i) fan(outline.strips[i]);
    m_outlined.push_back(
        {Rect::Around(std::span(positions.data(), placed)), firstIndex, size_t(indexCount)});
    return;
  }
  for (int index : kQuadIndices) m_indices.push_back(m_vertices.size() + index);
  m_vertices.insert(m_vertices.end(), quad.begin(), quad.end());
}

Rect DrawList::Bounds(const Placement& placement, Vec2 across, Vec2 up) {
  return Rect::Around({placement(across.x, up.x), placement(across.y, up.x),
                       placement(across.y, up.y), placement(across.x, up.y)});
}

std::optional<Vec2> DrawList::Within(const Span& span, float low, float high) {
  if (span.toFraction == span.fromFraction) return std::nullopt;
  const float from = std::max(low, std::min(span.fromFraction, span.toFraction));
  const float to = std::min(high, std::max(span.fromFraction, span.toFraction));
  if (!(to > from)) return std::nullopt;
  return Vec2(span.At(from), span.At(to));
}

void DrawList::AddCover(const Placement& placement, Vec2 across, Vec2 up) {
  if (placement.right.y != 0 || placement.up.x != 0) return;
  const Rect rect = Bounds(placement, across, up).Intersection(Clip());
  // Small shapes hide little, and each cover costs a look for every triangle before it.
  if (rect.width * rect.height >= m_targetSize.x * m_targetSize.y * kCosts.smallestCover) {
    m_covers.push_back({rect, m_indices.size()});
  }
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
