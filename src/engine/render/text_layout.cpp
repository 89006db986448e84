/*
 * Breaks text into lines of glyphs at construction, and later places those lines in a box and
 * draws them. The constructor splits the text at '\n' and feeds what is left of each paragraph to
 * AddLine until it is used up. Draw then goes over the stored lines, once for the outline if there
 * is one and once for the fill.
 */
#include "engine/render/text_layout.h"

#include "engine/core/run.h"
#include "engine/core/text.h"
#include "engine/render/draw_list.h"
#include "engine/render/glyph_atlas.h"

namespace lumo {
namespace {

// Lets a text be wrapped to its own measured width without rounding breaking its last word off.
constexpr float kWrapSlack = 0.01f;

// Measures how many pixels each local axis covers and takes the larger, so a text stretched 1 by 2
// is rasterised for the 2.
float PixelsPerUnit(const DrawList& list, const Mat4& matrix) {
  const Mat4 toPixels = list.View() * matrix;
  return std::max(glm::length(Vec2(toPixels[0]) * list.Density()),
                  glm::length(Vec2(toPixels[1]) * list.Density()));
}

void AddGlyph(DrawList& list, const Mat4& matrix, const GlyphAtlas::Entry& entry, Vec2 pen,
              float em, Pixel color) {
  if (!entry.texture) return;
  const Vec2 min = pen + entry.bounds.Min() * em, max = pen + entry.bounds.Max() * em;
  const Vec2 from = entry.uvBottomLeft, to = entry.uvTopRight;
  list.AddQuad(entry.texture, matrix,
               {{{min, color, from},
                 {{max.x, min.y}, color, {to.x, from.y}},
                 {max, color, to},
                 {{min.x, max.y}, color, {from.x, to.y}}}});
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextFormat& format) : m_format(format) {
  for (std::string_view paragraph : text::Split(text, '\n')) {
    std::u32string characters = text::DecodeUtf8(paragraph);
    std::erase(characters, U'\r');
    std::ranges::replace(characters, U'\t', U' ');
    std::u32string_view rest = characters;
    // Runs at least once, so an empty paragraph still makes an empty line.
    do {
      rest.remove_prefix(AddLine(rest));
    } while (!rest.empty());
  }
}

// Makes a line of as much of `text` as fits, and gives the number of characters used up.
size_t TextLayout::AddLine(std::u32string_view text) {
  const Font& font = Font::Get(m_format.weight);
  Line& line = m_lines.emplace_back();
  size_t wordStart = 0, lastWordEnd = 0;
  float widthAtLastWordEnd = 0;

  for (size_t i = 0; i < text.size(); ++i) {
    const int glyph = font.Glyph(text[i]);
    const float kerning = i > 0 ? font.Kerning(line.glyphs.back().glyph, glyph) : 0;
    const float x = line.width + kerning * m_format.size;
    const float end = x + font.Advance(glyph) * m_format.size;

    if (text[i] == U' ') {
      // Only the first space after a word passes this test. In "ab  cd" the word ends at 2 and the
      // next starts at 4, so a break there drops both spaces from the line and its width.
      if (i > wordStart) lastWordEnd = i, widthAtLastWordEnd = line.width;
      wordStart = i + 1;
    } else if (i > 0 && m_format.wrapWidth > 0 && end > m_format.wrapWidth + kWrapSlack) {
      // A word wider than the line is cut where it overflows. Here `i` is above 0, so at least one
      // character is used up and the constructor's loop ends however narrow the wrap width is.
      if (lastWordEnd == 0) return i;
      // Every character has pushed one glyph, so a character index also counts glyphs.
      line.glyphs.resize(lastWordEnd);
      line.width = widthAtLastWordEnd;
      return wordStart;
    }
    line.glyphs.push_back({glyph, x});
    line.width = end;
  }
  return text.size();
}

Vec2 TextLayout::Size() const {
  float width = 0;
  for (const Line& line : m_lines) width = std::max(width, line.width);
  return {width, LineCount() * m_format.lineHeight * m_format.size};
}

Vec2 TextLayout::LineOrigin(int line, const Rect& box, const TextPaint& paint) const {
  // Each alignment's three values stand for none, half and all of the spare room.
  const float across = static_cast<int>(paint.horizontal) / 2.0f;
  const float down = static_cast<int>(paint.vertical) / 2.0f;
  const float pitch = m_format.lineHeight * m_format.size;
  // Two lines with a pitch of 30, in the middle of a box 100 high, start 20 below its top. Text
  // taller than the box makes the spare room negative and sticks out equally above and below.
  const float top = box.Max().y - (box.height - pitch * LineCount()) * down;
  const float capHeight = Font::Get(m_format.weight).CapHeight() * m_format.size;
  return {box.x + (box.width - m_lines[line].width) * across,
          top - pitch * (line + 0.5f) - capHeight / 2};
}

void TextLayout::Draw(DrawList& list, const Mat4& matrix, const Rect& box,
                      const TextPaint& paint) const {
  const float screenSize = m_format.size * PixelsPerUnit(list, matrix);
  // The negated comparison also stops a NaN size before it reaches the atlas.
  if (!(screenSize > 0) || paint.color.a * list.Opacity() <= 0) return;
  const int rasterSize = GlyphAtlas::RasterSize(screenSize);
  GlyphAtlas& atlas = PerRun<GlyphAtlas>();

  const auto drawLayer = [&](Color color, float outline) {
    const Pixel pixel = Pixel::From(color);
    for (int line = 0; line < LineCount(); ++line) {
      const Vec2 origin = LineOrigin(line, box, paint);
      for (const auto& [glyph, x] : m_lines[line].glyphs) {
        AddGlyph(list, matrix, atlas.Get(m_format.weight, glyph, rasterSize, outline),
                 origin + Vec2(x, 0), m_format.size, pixel);
      }
    }
  };
  if (paint.outline > 0) {
    // The outline lies under the whole glyph; fading it sooner keeps it from muddying the fill.
    const float alpha = paint.outlineColor.a * paint.color.a * paint.color.a * list.Opacity();
    // With an opaque outline colour and a list opacity of 1, text at alpha 0.5 gets an outline at
    // 0.25. The atlas takes the outline's width in ems.
    drawLayer(paint.outlineColor.WithAlpha(alpha), paint.outline / m_format.size);
  }
  drawLayer(paint.color, 0);
}

}  // namespace lumo
