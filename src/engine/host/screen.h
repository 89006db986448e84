// The surface the game is shown on, in pixels from the bottom left.
#pragma once

#include "engine/core/math.h"

namespace lumo {

/// What a notch and a home bar cover, in the display's pixels.
struct SafeInsets {
  int top = 0, bottom = 0;
};

class Screen {
 public:
  /// 540 x 960 where there is no host.
  static int Width();
  static int Height();
  static Vec2 Size();
  static Rect SafeArea();

  /// Makes the screen that many pixels, stretched over the display. If the display then changes,
  /// the width stays as a cap and the height follows the display's shape.
  static void SetResolution(int width, int height);

  // For the host.

  static void SetDisplay(glm::ivec2 pixels, SafeInsets insets = {});
  static glm::ivec2 DisplaySize();
  /// The display's pixels to one of the screen's, across and up. They differ a little where
  /// SetResolution stretches the screen over a display of another shape.
  static Vec2 Density();
  /// The screen point at a display pixel, which counts from the top left; and back.
  static Vec2 FromDisplay(Vec2 pixel);
  static Vec2 ToDisplay(Vec2 point);
};

}  // namespace lumo
