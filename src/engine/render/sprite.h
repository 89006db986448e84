// A part of a texture, with the size, pivot and border it was designed with.
#pragma once

#include <string>

#include "engine/render/texture.h"

namespace lumo {

struct Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

/// The edges of a nine-sliced sprite that do not stretch, in design pixels.
struct Border {
  float left = 0, top = 0, right = 0, bottom = 0;

  bool operator==(const Border&) const = default;
};

/// Two diagonal bands, in texels from a sprite's top left, that hold every texel with alpha: x + y
/// and x - y each lie within their range. With the box of the content, they make an octagon about
/// the art, which for round art leaves out the corners.
struct Diagonals {
  int sumLow = 0, sumHigh = 0, differenceLow = 0, differenceHigh = 0;

  bool IsKnown() const { return sumHigh > sumLow; }
  bool operator==(const Diagonals&) const = default;
};

struct Sprite {
  std::string name;
  TexturePtr texture;
  PixelRect rect;
  /// In design pixels.
  Vec2 size{0};
  /// As a fraction of the size, from the bottom left.
  Vec2 pivot{0.5f};
  Border border;
  /// Within `rect`, from its top left: where any texel has alpha (empty: unknown, all of it), and
  /// the largest rectangle of fully opaque texels. Drawing leaves out what they show to be hidden.
  PixelRect content, core;
  /// Where any texel has alpha, along the diagonals; unknown when empty.
  Diagonals diagonals;

  /// The whole texture, or `part` of it, at `density` texture pixels to a design pixel. Null for a
  /// null texture.
  static SpritePtr FromTexture(TexturePtr texture, std::optional<PixelRect> part = {},
                               Vec2 pivot = Vec2(0.5f), float density = 1);

  bool HasBorder() const { return border != Border{}; }
  /// The texture coordinates of a point given as a fraction of the sprite, from its bottom left.
  Vec2 Uv(Vec2 fraction) const {
    return {(rect.x + fraction.x * rect.width) / texture->Width(),
            (rect.y + (1 - fraction.y) * rect.height) / texture->Height()};
  }
};

/// The built-in art: one sprite for each SVG file under assets/art. The file's width and height
/// are the design size. Its root element may carry `data-pivot="x y"` (fractions from the bottom
/// left) and `data-border="all"` or `data-border="left top right bottom"` (design pixels).
class Sprites {
 public:
  /// By path without extension, such as "ui/coin". Logs an error and gives null if it is missing.
  static SpritePtr Get(std::string_view name);
  /// The same without the error.
  static SpritePtr Find(std::string_view name);
};

}  // namespace lumo
