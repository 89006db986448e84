/*
 * Serves built-in sprites by name from a library kept for the run. Find has AddFolder read the
 * index of the name's folder, then looks the name up among the sprites gathered so far. Pages get
 * their size from the index and a function that decodes their picture.
 */
#include "engine/render/sprite.h"

#include <map>
#include <set>

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/io/assets.h"
#include "engine/render/atlas_index.h"

namespace lumo {
namespace {

TexturePtr LazyPage(const std::string& file, const AtlasIndex::Page& page) {
  auto texture = std::make_shared<Texture>(page.size, [file] {
    // A page that is missing or does not decode is logged and becomes an empty bitmap.
    std::optional<Bitmap> bitmap = Bitmap::Decode(Assets::Bytes(file).value_or(""));
    if (!bitmap) Log::Error("Cannot read the art page {}", file);
    return std::move(bitmap).value_or(Bitmap());
  });
  // The middle of the white square, where filtering stays clear of its edges.
  if (page.hasWhite) texture->whiteUv = Vec2(AtlasIndex::kWhiteSide / 2.0f) / Vec2(page.size);
  return texture;
}

/// The sprites of the folders that have been asked for so far.
struct Library {
  std::set<std::string> folders;
  std::map<std::string, SpritePtr, std::less<>> sprites;

  /// `folder` is empty or ends in a slash.
  void AddFolder(const std::string& folder) {
    // Noted before reading, so a folder is tried once even if it turns out to hold nothing.
    if (!folders.insert(folder).second) return;
    const std::string path = "art/" + folder;
    const AtlasIndex index =
        AtlasIndex::Parse(Assets::Text(path + std::string(AtlasIndex::kFileName)).value_or(""));
    std::vector<TexturePtr> pages;
    for (const AtlasIndex::Page& page : index.pages) {
      // The count so far is the number of the page being added, from 0, and entries refer to pages
      // by that position.
      pages.push_back(LazyPage(path + AtlasIndex::PageFileName(pages.size()), page));
    }
    for (const auto& [name, page, rect, pivot, border, content, core, diagonals] : index.entries) {
      const Vec2 size = Vec2(rect.width, rect.height) / AtlasIndex::kDensity;
      sprites[folder + name] = std::make_shared<Sprite>(
          Sprite{folder + name, pages[page], rect, size, pivot, border, content, core, diagonals});
    }
  }
};

}  // namespace

SpritePtr Sprite::FromTexture(TexturePtr texture, std::optional<PixelRect> part, Vec2 pivot,
                              float density) {
  if (!texture) return nullptr;
  // Reads the texture's size before the texture is moved into the sprite.
  const PixelRect rect = part.value_or(PixelRect{0, 0, texture->Width(), texture->Height()});
  return std::make_shared<Sprite>(
      Sprite{"", std::move(texture), rect, Vec2(rect.width, rect.height) / density, pivot});
}

SpritePtr Sprites::Get(std::string_view name) {
  SpritePtr sprite = Find(name);
  if (!sprite) Log::Error("There is no sprite named \"{}\"", name);
  return sprite;
}

SpritePtr Sprites::Find(std::string_view name) {
  Library& library = PerRun<Library>();
  // "ui/coin" gives the folder "ui/". Without a slash, rfind gives npos, which plus 1 wraps to 0
  // and leaves the empty folder.
  library.AddFolder(std::string(name.substr(0, name.rfind('/') + 1)));
  const auto found = library.sprites.find(name);
  return found == library.sprites.end() ? nullptr : found->second;
}

}  // namespace lumo
