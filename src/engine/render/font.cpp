/*
 * Reads a typeface through stb_truetype and hands out its measures in ems and its glyphs as
 * coverage bitmaps. The constructor fills the `Face` that the other methods read, and `Get` builds
 * one `Font` for each weight when it is first asked for. `Rasterise` draws a glyph into an image
 * with a clear margin and passes it through `Grow` when an outline is wanted; `Grow` depends on
 * that margin to stay inside the image.
 */
#include "engine/render/font.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <stb_truetype.h>

#include "engine/core/math.h"
#include "engine/core/run.h"
#include "engine/io/assets.h"

namespace lumo {
namespace {

// In the order of `FontWeight`, whose value is the index here and in the cache of `Get`.
constexpr std::array kFiles{"fonts/LeagueSpartan-Bold.otf", "fonts/LeagueSpartan-ExtraBold.otf",
                            "fonts/LeagueSpartan-Black.otf"};

// Stamps a disc on every pixel of the shape's edge. The image has a margin wider than the radius.
// Inside the disc's rim the stamp is opaque whatever the pixel's own coverage, so those runs are
// filled whole and only the rim is blended: that keeps a thick outline on large type cheap.
std::vector<uint8_t> Grow(const GlyphImage& image, float radius) {
  const int reach = static_cast<int>(std::ceil(radius)), width = image.width;
  struct Run {
    int offset, length;
  };
  std::vector<Run> opaque;
  std::vector<std::pair<int, int>> rim;
  for (int y = -reach; y <= reach; ++y) {
    int first = reach + 1, last = -reach - 1;
    for (int x = -reach; x <= reach; ++x) {
      // How far the pixel lies inside the disc, in 255ths of a pixel. With a radius of 2, the
      // centre gives 510 and is opaque, (1, 1) gives 149 and (2, 1) gives -60, both on the rim.
      const int gain = RoundToInt((radius - std::hypot(x, y)) * 255);
      if (gain >= 255) {
        first = std::min(first, x);
        last = std::max(last, x);
      } else if (gain > -255) {
        rim.emplace_back(y * width + x, gain);
      }
    }
    // The distance grows with |x|, so a row's opaque pixels form one unbroken run; a row without
    // any keeps `first` above `last`.
    if (first <= last) opaque.push_back({y * width + first, last - first + 1});
  }
  const uint8_t* shape = image.coverage.data();
  std::vector<uint8_t> grown = image.coverage;
  for (int i = 0; i < std::ssize(grown); ++i) {
    if (shape[i] == 0) continue;
    // The bitwise and is 255 only when all four neighbours are full, which marks the inside. The
    // clear margin keeps these reads within the image.
    if ((shape[i - 1] & shape[i + 1] & shape[i - width] & shape[i + width]) == 255) continue;
    for (const auto& [offset, length] : opaque) std::fill_n(&grown[i + offset], length, 255);
    for (const auto& [offset, gain] : rim) {
      // The lower bound is what is already there, so overlapping stamps never darken a pixel.
      // Coverage comes from `shape`, the untouched original, so that stamps do not feed one
      // another.
      grown[i + offset] = std::clamp<int>(shape[i] + gain, grown[i + offset], 255);
    }
  }
  return grown;
}

}  // namespace

// `info` points into `bytes`, so the two live together and `bytes` must not change once the font
// is initialised.
struct Font::Face {
  std::string bytes;
  stbtt_fontinfo info{};
  float emsPerUnit = 0;
  float capHeight = 0;
};

const Font& Font::Get(FontWeight weight) {
  auto& font = PerRun<std::array<std::unique_ptr<Font>, kFiles.size()>>()[static_cast<int>(weight)];
  // If the constructor throws, the slot stays null and the next call tries again.
  if (!font) font = std::make_unique<Font>(weight);
  return *font;
}

Font::Font(FontWeight weight) : m_face(std::make_unique<Face>()) {
  const std::string file = kFiles[static_cast<int>(weight)];
  m_face->bytes = Assets::Bytes(file).value_or("");
  const auto* data = reinterpret_cast<const unsigned char*>(m_face->bytes.data());
  // A missing file leaves `bytes` empty, which fails the signature test, so stb_truetype is never
  // given it.
  if (!m_face->bytes.starts_with("OTTO") || !stbtt_InitFont(&m_face->info, data, 0)) {
    throw std::runtime_error("cannot read the typeface " + file);
  }
  // With 1000 units to the em this is 0.001, and an advance of 600 units becomes 0.6 em.
  m_face->emsPerUnit = stbtt_ScaleForMappingEmToPixels(&m_face->info, 1);
  int left = 0, bottom = 0, right = 0, top = 0;
  stbtt_GetCodepointBox(&m_face->info, 'H', &left, &bottom, &right, &top);
  m_face->capHeight = top * m_face->emsPerUnit;
}

// Defined here because deleting the `Face` needs its complete type.
Font::~Font() = default;

int Font::Glyph(char32_t character) const {
  const int glyph = stbtt_FindGlyphIndex(&m_face->info, character);
  // Index 0 means that the typeface has no such character.
  return glyph ? glyph : stbtt_FindGlyphIndex(&m_face->info, '?');
}

float Font::Advance(int glyph) const {
  int advance = 0;
  stbtt_GetGlyphHMetrics(&m_face->info, glyph, &advance, nullptr);
  return advance * m_face->emsPerUnit;
}

float Font::Kerning(int glyph, int next) const {
  return stbtt_GetGlyphKernAdvance(&m_face->info, glyph, next) * m_face->emsPerUnit;
}

float Font::CapHeight() const { return m_face->capHeight; }

GlyphImage Font::Rasterise(int glyph, float pixelSize, float outline) const {
  const float scale = pixelSize * m_face->emsPerUnit;
  int left = 0, top = 0, right = 0, bottom = 0;
  stbtt_GetGlyphBitmapBox(&m_face->info, glyph, scale, scale, &left, &top, &right, &bottom);
  if (right <= left || bottom <= top) return {};

  // The outermost pixels stay clear, so that filtering never reaches a neighbouring glyph.
  const int margin = static_cast<int>(std::ceil(outline)) + 1;
  // stb_truetype's box is y-down from the pen, so the sign of `top` flips: a box top of -20 with a
  // margin of 3 gives 23.
  GlyphImage image{left - margin, margin - top, right - left + 2 * margin,
                   bottom - top + 2 * margin};
  image.coverage.resize(image.width * image.height);
  stbtt_MakeGlyphBitmap(&m_face->info, &image.coverage[margin * image.width + margin], right - left,
                        bottom - top, image.width, scale, scale, glyph);
  if (outline > 0) image.coverage = Grow(image, outline);
  return image;
}

}  // namespace lumo
