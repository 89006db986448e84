/*
 * Paints a sprite or plain colour over a rectangle in one of two ways. Whole images, and tiled or
 * sliced ones filled along a straight line, go to AddSprite with a shortened rectangle; other
 * partial fills go through PaintCut as a fan of triangles. Frame settles the proportions before
 * either. RawImage wraps its whole texture in a temporary sprite.
 */
#include "engine/ui/image.h"

#include "engine/object/transform.h"
#include "engine/render/draw_list.h"

namespace lumo::ui {
namespace {

/// A fan over that share of the unit square, clockwise from twelve o'clock.
std::vector<Vec2> Sector(float share) {
  const auto onEdge = [](float turns) {
    const Vec2 direction(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
    // Dividing by the larger component pushes the point out to the square's edge: an eighth of a
    // turn gives (1, 1), and a quarter gives (1, 0.5).
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
  };
  std::vector<Vec2> fan{Vec2(0.5f), onEdge(0)};
  // The square's corners lie at odd eighths of a turn. A share of 0.5 passes two of them, (1, 1)
  // and (1, 0), before ending at (0.5, 0).
  for (float corner = 0.125f; corner < share; corner += 0.25f) fan.push_back(onEdge(corner));
  fan.push_back(onEdge(share));
  return fan;
}

std::vector<Vec2> Corners(const Rect& rect) {
  return {rect.Min(), {rect.x, rect.Max().y}, rect.Max(), {rect.Max().x, rect.y}};
}

}  // namespace

void Image::SetNativeSize() {
  if (!sprite) return;
  for (const Axis axis : {kHorizontal, kVertical}) GetRect().SetSize(axis, sprite->size[axis]);
}

void Image::Paint(DrawList& list, const Rect& rect, Color tint) {
  if (rect.IsEmpty() || !(fillAmount > 0)) return;
  const bool sliced = mode == ImageMode::Stretch && sprite && sprite->HasBorder();
  const bool tiled = mode == ImageMode::Tile;
  if (fillAmount < 1 && (fillFrom == FillFrom::Clockwise || !(sliced || tiled))) {
    return PaintCut(list, Frame(rect), tint);
  }

  const Rect part = FilledPart(Frame(rect));
  SpriteStyle style{.color = tint, .flipX = flipX};
  if (tiled) style.mode = DrawMode::Tiled;
  if (sliced) style.mode = DrawMode::Sliced;
  if (sliced && cornerRadius > 0 && sprite->border.left > 0) {
    // A radius of 20 on a part 30 wide and 100 high is held to 15; with a left border of 10 that
    // makes 1.5 units per pixel.
    style.unitsPerPixel =
        std::min({cornerRadius, part.width / 2, part.height / 2}) / sprite->border.left;
  }
  list.AddSprite(sprite.get(), GetTransform().Matrix(), part, style);
}

Rect Image::Frame(const Rect& rect) const {
  if (mode != ImageMode::KeepAspect || !sprite) return rect;
  const Vec2 fit = rect.Size() / sprite->size;
  const Vec2 half = sprite->size * std::min(fit.x, fit.y) / 2.0f;
  return Rect::FromCorners(rect.Center() - half, rect.Center() + half);
}

Rect Image::FilledPart(const Rect& frame) const {
  Rect part = frame;
  const bool across = fillFrom == FillFrom::Left || fillFrom == FillFrom::Right;
  (across ? part.width : part.height) *= Clamp01(fillAmount);
  // Filling from the right keeps the right edge in place: 0.3 of a width of 100 leaves 30, moved
  // along by 70.
  if (fillFrom == FillFrom::Right) part.x += frame.width - part.width;
  if (fillFrom == FillFrom::Top) part.y += frame.height - part.height;
  return part;
}

void Image::PaintCut(DrawList& list, const Rect& frame, Color tint) const {
  const std::vector<Vec2> fan =
      fillFrom == FillFrom::Clockwise ? Sector(fillAmount) : Corners(FilledPart({0, 0, 1, 1}));
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  for (const Vec2 point : fan) {
    // The same unit point places the vertex and picks the texture position, so the picture is cut
    // and not squeezed. Flipping changes only the latter, so the fill keeps its side.
    const Vec2 uv = sprite ? sprite->Uv({flipX ? 1 - point.x : point.x, point.y}) : Vec2(0);
    vertices.push_back({frame.Min() + point * frame.Size(), Pixel::From(tint), uv});
  }
  for (int i = 2; i < std::ssize(fan); ++i) indices.insert(indices.end(), {0, i - 1, i});
  list.AddTriangles(sprite ? sprite->texture : nullptr, GetTransform().Matrix(), vertices, indices);
}

void RawImage::Paint(DrawList& list, const Rect& rect, Color tint) {
  if (!texture) return;
  const Sprite whole{
      .texture = texture, .rect = {0, 0, texture->Width(), texture->Height()}, .size = rect.Size()};
  list.AddSprite(&whole, GetTransform().Matrix(), rect, {.color = tint});
}

}  // namespace lumo::ui
