// A sprite, or plain colour, over a rectangle.
#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace lumo::ui {

enum class ImageMode {
  /// Nine-sliced if the sprite has a border.
  Stretch,
  Tile,
  /// In proportion, as large as fits.
  KeepAspect,
};

enum class FillFrom { Left, Right, Bottom, Top, Clockwise };

class Image : public Graphic {
 public:
  SpritePtr sprite;
  ImageMode mode = ImageMode::Stretch;
  /// The size of a sliced sprite's corners, up to half the shorter side; 0 keeps the sprite's own.
  float cornerRadius = 0;
  bool flipX = false;
  /// The share that is drawn. A sliced sprite shortens and keeps its ends; any other is cut.
  float fillAmount = 1;
  FillFrom fillFrom = FillFrom::Left;

  /// Gives the rectangle the sprite's design size.
  void SetNativeSize();

 protected:
  void Paint(DrawList& list, const Rect& rect, Color tint) override;

 private:
  Rect Frame(const Rect& rect) const;
  Rect FilledPart(const Rect& frame) const;
  void PaintCut(DrawList& list, const Rect& frame, Color tint) const;
};

/// A whole texture, such as a camera's, stretched over a rectangle.
class RawImage final : public Graphic {
 public:
  TexturePtr texture;

 protected:
  void Paint(DrawList& list, const Rect& rect, Color tint) override;
};

}  // namespace lumo::ui
