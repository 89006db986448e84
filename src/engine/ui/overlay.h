// Immediate-mode debug controls, for OnOverlay hooks. It costs nothing until one is drawn.
#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/core/signal.h"

namespace lumo {
class DrawList;
}

namespace lumo::ui {

struct OverlayLabelStyle {
  Color color = kWhite;
  float size = 13;
  bool centered = false;
};

/// Rectangles are in pixels from the TOP left of the screen, or of the enclosing window.
class Overlay {
 public:
  static void Label(const Rect& rect, std::string_view text, const OverlayLabelStyle& style = {});
  static void Box(const Rect& rect, std::string_view text, Color background = kBlack);
  /// True in the frame it is clicked.
  static bool Button(const Rect& rect, std::string_view text, Color background = kWhite);
  /// The next of a column of buttons down the left of the screen.
  static bool Button(std::string_view text);
  /// Returns the value, as the player may have changed it.
  static float Slider(const Rect& rect, float value, float min, float max,
                      Color background = kBlack);
  /// Returns the rectangle, as the player may have dragged it.
  static Rect Window(int id, const Rect& rect, Color tint, bool draggable, const Action& contents);

  /// Ends the frame's controls, and adds their triangles.
  static void Flush(DrawList& list);
};

}  // namespace lumo::ui
