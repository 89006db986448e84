// The list of one art folder's pages and sprites, written by the build and read by the game.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace lumo {

struct AtlasIndex {
  static constexpr std::string_view kFileName = "atlas.txt";
  /// Texture pixels to a design pixel.
  static constexpr float kDensity = 2;
  /// The side of the white block in the top left corner of a shared page.
  static constexpr int kWhiteSide = 8;

  struct Page {
    Size size{0};
    bool hasWhite = false;
  };
  struct Entry {
    std::string name;
    size_t page = 0;
    PixelRect rect;
    Vec2 pivot{0.5f};
    Border border;
    /// Within the rectangle, from its top left: where any pixel has alpha, and the largest
    /// rectangle whose pixels are all opaque. Empty when unknown.
    PixelRect content, core;
    /// Where any pixel has alpha, along the diagonals. Unknown when empty.
    Diagonals diagonals;
  };

  std::vector<Page> pages;
  std::vector<Entry> entries;

  static std::string PageFileName(size_t page);
  /// Skips lines that make no sense.
  static AtlasIndex Parse(const std::string& text);
  std::string ToText() const;
};

}  // namespace lumo
