/*
 * Holds two sizes for each run, the display's real pixels and the screen's pixels that the game
 * sees, and converts between them. Density is their ratio on each axis, and every conversion goes
 * through it.
 */
#include "engine/host/screen.h"

#include <optional>

#include "engine/core/run.h"

namespace lumo {
namespace {

struct Surface {
  glm::ivec2 display{540, 960};
  glm::ivec2 screen = display;
  SafeInsets insets;
  std::optional<int> maxWidth;
};

Surface& TheSurface() { return PerRun<Surface>(); }

}  // namespace

int Screen::Width() { return TheSurface().screen.x; }

int Screen::Height() { return TheSurface().screen.y; }

Vec2 Screen::Size() { return TheSurface().screen; }

Rect Screen::SafeArea() {
  // Insets are in display pixels. On a 1080 x 1920 display with a 540 x 960 screen the density is
  // 2, so a top inset of 60 takes 30 off the screen.
  const SafeInsets insets = TheSurface().insets;
  return Rect::FromCorners({0, std::round(insets.bottom / Density().y)},
                           Size() - Vec2(0, std::round(insets.top / Density().y)));
}

void Screen::SetResolution(int width, int height) {
  if (width <= 0 || height <= 0) return;
  TheSurface().screen = {width, height};
  TheSurface().maxWidth = width;
}

void Screen::SetDisplay(glm::ivec2 pixels, SafeInsets insets) {
  Surface& surface = TheSurface();
  surface.insets = insets;
  pixels = glm::max(pixels, 1);
  // A display of unchanged size must not undo SetResolution, as the window calls this on each
  // poll. The insets are already stored by then.
  if (pixels == surface.display) return;
  surface.display = pixels;
  // With a cap of 540, a display of 1200 x 1600 gives a screen of 540 x 720. One of 400 x 800 is
  // under the cap and is used as it is.
  const int width = std::min(pixels.x, surface.maxWidth.value_or(pixels.x));
  surface.screen = {width,
                    std::max(1, RoundToInt(static_cast<float>(pixels.y) * width / pixels.x))};
}

glm::ivec2 Screen::DisplaySize() { return TheSurface().display; }

Vec2 Screen::Density() { return Vec2(DisplaySize()) / Size(); }

Vec2 Screen::FromDisplay(Vec2 pixel) {
  return Vec2(pixel.x, DisplaySize().y - pixel.y) / Density();
}

Vec2 Screen::ToDisplay(Vec2 point) { return Vec2(point.x, Height() - point.y) * Density(); }

}  // namespace lumo
