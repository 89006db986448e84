// The game's typeface in one weight: its measures, in ems, and the shapes of its glyphs.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace lumo {

enum class FontWeight { Bold, ExtraBold, Black };

/// One glyph's coverage, rows from the top. `left` and `top` place it from the pen, y-up.
struct GlyphImage {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<uint8_t> coverage;
};

class Font {
 public:
  /// Loaded from the assets on first use. Throws if the file is missing or damaged.
  static const Font& Get(FontWeight weight);
  explicit Font(FontWeight weight);
  ~Font();

  /// A character that the typeface lacks gets the question mark's glyph.
  int Glyph(char32_t character) const;
  float Advance(int glyph) const;
  float Kerning(int glyph, int next) const;
  float CapHeight() const;

  /// At `pixelSize` to the em, grown all round by `outline` pixels.
  GlyphImage Rasterise(int glyph, float pixelSize, float outline) const;

 private:
  struct Face;
  std::unique_ptr<Face> m_face;
};

}  // namespace lumo
