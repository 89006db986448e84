// UTF-8 text broken into lines, ready to be measured or drawn. Only drawing rasterises glyphs.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/font.h"

namespace lumo {

class DrawList;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

/// What decides where the glyphs go. Lengths are in local units.
struct TextFormat {
  FontWeight weight = FontWeight::ExtraBold;
  /// The em.
  float size = 24;
  /// The height of a line, in ems. Capitals stand in the middle of it.
  float lineHeight = 1.2f;
  /// Lines break between words to stay within this; 0 breaks only at '\n'.
  float wrapWidth = 0;

  bool operator==(const TextFormat&) const = default;
};

struct TextPaint {
  Color color = kWhite;
  HAlign horizontal = HAlign::Center;
  VAlign vertical = VAlign::Middle;
  /// How far the outline reaches beyond the glyphs, in local units. It fades with `color`.
  float outline = 0;
  Color outlineColor = kBlack;
};

class TextLayout {
 public:
  TextLayout() = default;
  TextLayout(std::string_view text, const TextFormat& format);

  /// The widest line, and the height of all the lines. Empty text has one empty line.
  Vec2 Size() const;
  int LineCount() const { return static_cast<int>(m_lines.size()); }

  /// Aligned within `box`, which it may overflow. Glyphs are rasterised at their size on screen.
  void Draw(DrawList& list, const Mat4& matrix, const Rect& box, const TextPaint& paint) const;

 private:
  struct PlacedGlyph {
    int glyph = 0;
    float x = 0;
  };
  struct Line {
    std::vector<PlacedGlyph> glyphs;
    float width = 0;
  };

  size_t AddLine(std::u32string_view text);
  Vec2 LineOrigin(int line, const Rect& box, const TextPaint& paint) const;

  TextFormat m_format;
  std::vector<Line> m_lines;
};

}  // namespace lumo
