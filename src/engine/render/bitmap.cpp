/*
 * Decodes PNG and JPEG into RGBA pixels, encodes them as PNG, and spreads colour into clear
 * pixels. Input is checked by its signature and then by the size in its header before SDL_image
 * decodes it.
 */
#include "engine/render/bitmap.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <stb_image.h>

namespace lumo {
namespace {

// At four bytes a pixel, the largest picture takes 256 MiB.
constexpr int kMaxSide = 8192;
// Far enough for the coarsest filtering, which averages blocks of four.
constexpr int kBleedDistance = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Reads only the header, so that a small file cannot ask for gigabytes.
bool HasSaneSize(std::string_view bytes) {
  int width = 0, height = 0, channels = 0;
  return bytes.size() < std::numeric_limits<int>::max() &&
         stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), bytes.size(), &width,
                               &height, &channels) &&
         width <= kMaxSide && height <= kMaxSide;
}

SDL_Surface* Load(std::string_view bytes) {
  const bool png = bytes.starts_with("\x89PNG");
  if (!(png || bytes.starts_with("\xff\xd8")) || !HasSaneSize(bytes)) return nullptr;
  // The 1 makes SDL_image close the stream, even when loading fails.
  return IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), bytes.size()), 1, png ? "PNG" : "JPG");
}

}  // namespace

Bitmap::Bitmap(Size size, Pixel fill)
    : width(size.x), height(size.y), pixels(static_cast<size_t>(size.x) * size.y, fill) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  Surface surface(Load(bytes), SDL_FreeSurface);
  // RGBA32 names the byte order in memory, whatever the machine's endianness, and so matches
  // Pixel. A failed conversion leaves the surface null for the check below.
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return std::nullopt;

  Bitmap bitmap({surface->w, surface->h});
  const auto* row = static_cast<const uint8_t*>(surface->pixels);
  // A surface's rows may be padded, so the source advances by its pitch and not by the width.
  for (int y = 0; y < bitmap.height; ++y, row += surface->pitch) {
    std::memcpy(&bitmap.At(0, y), row, bitmap.width * sizeof(Pixel));
  }
  return bitmap;
}

std::string Bitmap::EncodePng() const {
  // The surface borrows the pixels without copying them.
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                         width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  // Room for pixels that do not compress at all.
  std::string bytes(pixels.size() * 5 + height + 1024, '\0');
  SDL_RWops* stream = SDL_RWFromMem(bytes.data(), bytes.size());
  const bool saved = surface && IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
  // The stream's position is the length written, and must be read before the stream is closed.
  bytes.resize(SDL_RWtell(stream));
  SDL_RWclose(stream);
  if (!saved) throw std::runtime_error(std::string("cannot encode a PNG: ") + SDL_GetError());
  return bytes;
}

void Bitmap::BleedEdges() {
  constexpr uint8_t kUnreached = 255;
  std::vector<uint8_t> distance(pixels.size());
  for (size_t i = 0; i < pixels.size(); ++i) distance[i] = pixels[i].a ? 0 : kUnreached;

  for (int step = 1; step <= kBleedDistance; ++step) {
    const auto spread = [&](size_t from, size_t to) {
      // The first colour to arrive stays, so a pixel takes it from one of its nearest visible
      // pixels, counted in steps along rows and columns.
      if (distance[to] != kUnreached) return;
      pixels[to] = {pixels[from].r, pixels[from].g, pixels[from].b, 0};
      distance[to] = step;
    };
    for (size_t i = 0; i < pixels.size(); ++i) {
      // Pixels reached in this pass hold `step`, not `step - 1`, so colour moves one pixel a pass.
      // From a visible pixel at x = 0 in a single row it gets to x = 4 and no further.
      if (distance[i] != step - 1) continue;
      const int x = i % width, y = i / width;
      if (x > 0) spread(i, i - 1);
      if (x + 1 < width) spread(i, i + 1);
      if (y > 0) spread(i, i - width);
      if (y + 1 < height) spread(i, i + width);
    }
  }
}

}  // namespace lumo
