/*
 * Holds a picture's pixels, or loads them on demand. With a load function, Pixels fills the bitmap
 * and ReleasePixels empties it again, until Edit drops the function because a reload would lose
 * the changes. Edited areas merge into one rectangle until TakeEdits hands it over and clears it.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <future>
#include <utility>

namespace lumo {
namespace {

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(a.x + a.width, b.x + b.width) - x,
          std::max(a.y + a.height, b.y + b.height) - y};
}

}  // namespace

Texture::Texture(Bitmap bitmap)
    : m_size(bitmap.width, bitmap.height), m_bitmap(std::move(bitmap)) {}

Texture::Texture(Size size, std::function<Bitmap()> load)
    : m_size(glm::max(size, 1)), m_load(std::move(load)) {}

Texture::~Texture() = default;

TexturePtr Texture::Decode(std::string_view bytes) {
  std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
  if (!bitmap) return nullptr;
  bitmap->BleedEdges();
  return std::make_shared<Texture>(std::move(*bitmap));
}

const Bitmap& Texture::Pixels() {
  if (m_bitmap.pixels.empty() && m_load) {
    m_bitmap = m_load();
    // A result of another size gives way to a new bitmap of the size set at construction, which
    // GetSize has been reporting all along.
    if (Size(m_bitmap.width, m_bitmap.height) != m_size) m_bitmap = Bitmap(m_size);
  }
  return m_bitmap;
}

void Texture::LoadTogether(const std::vector<Texture*>& textures) {
  std::vector<Texture*> waiting;
  for (Texture* texture : textures) {
    const bool loads = !texture->resident && !texture->IsRenderTarget() &&
                       texture->m_bitmap.pixels.empty() && texture->m_load;
    // A texture listed twice must wait only once, or two threads would fill the same bitmap.
    if (loads && std::ranges::count(waiting, texture) == 0) waiting.push_back(texture);
  }
  // A single texture gains nothing from a thread, so it is left for Pixels to load when asked.
  if (waiting.size() < 2) return;
  std::vector<std::future<void>> loading;
  for (Texture* texture : waiting) {
    loading.push_back(std::async(std::launch::async, [texture] { texture->Pixels(); }));
  }
  for (std::future<void>& load : loading) load.get();
}

Bitmap& Texture::Edit(PixelRect area) {
  Pixels();
  m_load = nullptr;
  m_edits = m_edits ? Union(*m_edits, area) : area;
  return m_bitmap;
}

std::optional<PixelRect> Texture::TakeEdits() { return std::exchange(m_edits, std::nullopt); }

void Texture::ReleasePixels() {
  if (m_load) m_bitmap = {};
}

RenderTexture::RenderTexture(int width, int height)
    : Texture({width, height}, [] { return Bitmap(); }) {}

}  // namespace lumo
