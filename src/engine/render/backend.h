// Turns draw lists into pixels.
#pragma once

#include "engine/render/draw_list.h"

namespace lumo {

class Backend {
 public:
  virtual ~Backend() = default;

  /// Starts a picture, in `target` or with null on the display, cleared to `background`. A render
  /// texture keeps its colours premultiplied; the display is opaque, over black.
  virtual void Begin(RenderTexture* target, Color background) = 0;
  /// Draws over the picture, with the list's target size stretched to fill it.
  virtual void Submit(const DrawList& list) = 0;

 protected:
  /// A batch's clip in the pixels of a picture of that size.
  static PixelRect ClipPixels(const DrawList& list, const Rect& clip, Size picture) {
    const Vec2 scale = Vec2(picture) / list.TargetSize();
    const Size min = glm::clamp(Size(glm::round(clip.Min() * scale)), Size(0), picture);
    const Size max = glm::clamp(Size(glm::round(clip.Max() * scale)), min, picture);
    return {min.x, picture.y - max.y, max.x - min.x, max.y - min.y};
  }
  /// What a picture is cleared to, premultiplied.
  static Pixel ClearPixel(RenderTexture* target, Color background) {
    const Color premultiplied = (background * background.a).WithAlpha(background.a);
    return Pixel::From(target ? premultiplied : premultiplied.WithAlpha(1));
  }
  /// A list's point in the same pixels, from the top left.
  static Vec2 ToPixels(const DrawList& list, Vec2 point, Size picture) {
    const Vec2 scaled = point * (Vec2(picture) / list.TargetSize());
    return {scaled.x, picture.y - scaled.y};
  }
};

}  // namespace lumo
