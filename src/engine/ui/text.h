// Words in a rectangle. What is too long for it shrinks, and then ends in an ellipsis.
#pragma once

#include <optional>
#include <string>

#include "engine/render/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_controller.h"

namespace lumo::ui {

struct TextStyle {
  float size = 24;
  FontWeight weight = FontWeight::ExtraBold;
  Color color = kWhite;
  float outline = 0;
  Color outlineColor = kBlack;

  constexpr TextStyle Sized(float em) const {
    return {em, weight, color, outline * em / size, outlineColor};
  }
  constexpr TextStyle Colored(Color ink) const {
    return {size, weight, ink, outline, outlineColor};
  }
};

/// A rectangle with no width sets no limit. The height limits only a text that wraps.
class Text final : public Graphic, public LayoutContent {
 public:
  HAlign horizontal = HAlign::Center;
  VAlign vertical = VAlign::Middle;

  const std::string& GetText() const { return m_text; }
  void SetText(std::string_view text);
  const TextStyle& Style() const { return m_style; }
  /// Also sets `color`.
  void SetStyle(const TextStyle& style);
  void SetWrap(bool wrap);

  /// On one line, at full size.
  float PreferredWidth() const { return Measure(m_text, m_style.size, 0).x; }
  float PreferredSize(Axis axis) override;

  /// The text and its size as they are drawn.
  const std::string& ShownText() { return Fitted().text; }
  float ShownSize() { return Fitted().size; }
  /// The width of some other text at the size that this one is drawn.
  float ShownWidthOf(std::string_view text) { return Measure(text, ShownSize(), 0).x; }

 protected:
  void Paint(DrawList& list, const Rect& rect, Color tint) override;

 private:
  struct Fit {
    Vec2 box;
    std::string text;
    float size;
    TextLayout layout;
  };

  TextLayout Lay(std::string_view text, float size, float wrapWidth) const;
  Vec2 Measure(std::string_view text, float size, float wrapWidth) const;
  bool Overflows(const Fit& fit) const;
  void Shorten(Fit& fit) const;
  const Fit& Fitted();
  void Invalidate();

  std::string m_text;
  TextStyle m_style;
  bool m_wrap = false;
  std::optional<Fit> m_fit;
};

}  // namespace lumo::ui
