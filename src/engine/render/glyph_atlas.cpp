/*
 * Caches glyph bitmaps on square texture pages. `Get` answers from the map or rasterises the
 * glyph; `Store` then copies it to the place that `Reserve` finds, filling the page in rows, and
 * `AddPage` starts another when the rows run out. The pen and row height describe only the newest
 * page; earlier ones are held by the entries that use them.
 */
#include "engine/render/glyph_atlas.h"

namespace lumo {
namespace {

constexpr int kPageSide = 1024;
constexpr int kMaxPages = 6;
// Enough for a title on a phone of 1080 pixels across; larger text is stretched a little.
constexpr float kLargestRaster = 384;
constexpr int kWhiteSide = 4;
constexpr float kStepsPerOctave = 4;
constexpr float kMaxOutline = 0.5f;

}  // namespace

int GlyphAtlas::RasterSize(float screenSize) {
  // Small text is oversampled, which keeps it sharp wherever it falls between pixels.
  const float wanted = std::clamp(std::min(screenSize * 2, screenSize + 48), 16.0f, kLargestRaster);
  // Rounds down to a quarter of an octave: 100 pixels on screen want 148, whose log2 of 7.21 drops
  // to 7, giving 128.
  return RoundToInt(std::exp2(std::floor(std::log2(wanted) * kStepsPerOctave) / kStepsPerOctave));
}

const GlyphAtlas::Entry& GlyphAtlas::Get(FontWeight weight, int glyph, int rasterSize,
                                         float outline) {
  // Counted in half pixels, so that close outlines share an entry: 0.05 em at 128 gives 13, a
  // radius of 6.5 pixels. It is at most `rasterSize`, which keeps it within its 16 bits of the
  // key.
  const int halfPixels = RoundToInt(std::clamp(outline, 0.0f, kMaxOutline) * rasterSize * 2);
  const uint64_t key = static_cast<uint64_t>(weight) << 48 | static_cast<uint64_t>(glyph) << 32 |
                       rasterSize << 16 | halfPixels;
  if (const auto found = m_entries.find(key); found != m_entries.end()) return found->second;
  // Stored before the map is touched, because a new page may clear the map. Shapeless glyphs are
  // cached too, with a null texture.
  Entry entry =
      Store(Font::Get(weight).Rasterise(glyph, rasterSize, halfPixels / 2.0f), rasterSize);
  return m_entries[key] = std::move(entry);
}

GlyphAtlas::Entry GlyphAtlas::Store(const GlyphImage& image, int rasterSize) {
  if (image.coverage.empty()) return {};
  const PixelRect place = Reserve(image.width, image.height);
  // Taken after `Reserve`, which may have replaced `m_page`.
  Bitmap& page = m_page->Edit(place);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      page.At(place.x + x, place.y + y).a = image.coverage[y * image.width + x];
    }
  }
  const Vec2 corner(image.left, image.top - image.height), size(image.width, image.height);
  const float em = rasterSize, side = kPageSide;
  // Texture rows run downwards, so the bottom left corner has the larger v.
  return {m_page, Rect::FromCorners(corner / em, (corner + size) / em),
          Vec2(place.x, place.y + place.height) / side,
          Vec2(place.x + place.width, place.y) / side};
}

PixelRect GlyphAtlas::Reserve(int width, int height) {
  if (m_pen.x + width > kPageSide) {
    // The next row starts below the tallest glyph of this one.
    m_pen = {0, m_pen.y + m_rowHeight};
    m_rowHeight = 0;
  }
  if (!m_page || m_pen.y + height > kPageSide) AddPage();
  const PixelRect place{m_pen.x, m_pen.y, width, height};
  m_pen.x += width;
  m_rowHeight = std::max(m_rowHeight, height);
  return place;
}

void GlyphAtlas::AddPage() {
  // A draw list keeps the pages it uses alive, so they can be forgotten in the middle of a frame.
  if (++m_pageCount > kMaxPages) {
    // The entries go together with the count, and glyphs still needed are rasterised again on
    // request.
    m_entries.clear();
    m_pageCount = 1;
  }
  Bitmap page(Size(kPageSide), {255, 255, 255, 0});
  for (int i = 0; i < kWhiteSide * kWhiteSide; ++i) page.At(i % kWhiteSide, i / kWhiteSide).a = 255;
  m_page = std::make_shared<Texture>(std::move(page));
  // The middle of the opaque block, so that filtering there reads only white.
  m_page->whiteUv = Vec2(kWhiteSide / 2.0f / kPageSide);
  // Leaves a clear pixel beside the block and, through the row height, one below it.
  m_pen = {kWhiteSide + 1, 0};
  m_rowHeight = kWhiteSide + 1;
}

}  // namespace lumo
