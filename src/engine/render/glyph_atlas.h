// The glyphs that have been drawn lately, packed in rows on a few shared textures.
#pragma once

#include <unordered_map>

#include "engine/render/font.h"
#include "engine/render/texture.h"

namespace lumo {

class GlyphAtlas {
 public:
  struct Entry {
    /// Null for a glyph with no shape.
    TexturePtr texture;
    /// From the pen, in ems.
    Rect bounds;
    Vec2 uvBottomLeft{0}, uvTopRight{0};
  };

  /// The size to rasterise at for an em of that many pixels on screen. Sizes come in steps, so
  /// that a text which grows or shrinks needs only a few.
  static int RasterSize(float screenSize);

  /// `outline` is in ems. The entry lasts until the next call.
  const Entry& Get(FontWeight weight, int glyph, int rasterSize, float outline);

 private:
  Entry Store(const GlyphImage& image, int rasterSize);
  PixelRect Reserve(int width, int height);
  void AddPage();

  std::unordered_map<uint64_t, Entry> m_entries;
  TexturePtr m_page;
  int m_pageCount = 0;
  Size m_pen{0};
  int m_rowHeight = 0;
};

}  // namespace lumo
