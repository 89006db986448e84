// lumo-pack OUTPUT_FOLDER [SVG PNG]...
// Packs one folder's rasterised art into pages, and writes their index.
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <stb_rect_pack.h>

#include "engine/render/atlas_index.h"

namespace lumo {
namespace {

namespace fs = std::filesystem;

constexpr int kPageSide = 2048;
// Each picture's edge is repeated this far, so that filtering never reaches a neighbour.
constexpr int kPadding = 4;
// A larger picture gets a page to itself, and costs memory only where it is shown.
constexpr size_t kMaxSharedPixels = 600'000;

struct Picture {
  AtlasIndex::Entry entry;
  Bitmap bitmap;

  // The side limit is 2048 - 16 = 2032. Such a side takes 510 of the 512 cells in TakePageful,
  // which leaves 8 pixels of height for the white block. Pack's loop ends only if every picture
  // that shares fits an empty page, so change these sizes together.
  bool StandsAlone() const {
    return bitmap.pixels.size() > kMaxSharedPixels ||
           std::max(bitmap.width, bitmap.height) > kPageSide - 4 * kPadding;
  }
};

std::string Read(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

void Write(const fs::path& file, const std::string& bytes) {
  std::ofstream stream(file, std::ios::binary);
  // The flush pushes buffered bytes out before the test, so a failure to open, write or flush ends
  // here.
  if (!(stream << bytes).flush()) throw std::runtime_error("cannot write " + file.string());
}

/// The numbers in an attribute of the root element; none if it is absent.
std::vector<float> RootNumbers(const std::string& svg, const std::string& attribute) {
  const size_t root = svg.find("<svg"), name = svg.find(attribute + '=', root);
  // An attribute past the end of the root tag belongs to a later element and counts as absent.
  // Without a root both searches give npos, and the result is empty too.
  if (name >= svg.find('>', root)) return {};
  const size_t quote = name + attribute.size() + 1;
  // The value ends at the same quote character that opened it, so either kind works:
  // data-pivot='12,30' gives 12 and 30.
  std::string value = svg.substr(quote + 1, svg.find(svg[quote], quote + 1) - quote - 1);
  std::ranges::replace(value, ',', ' ');
  std::istringstream numbers(value);
  return {std::istream_iterator<float>(numbers), {}};
}

/// Where any pixel has alpha.
PixelRect ContentOf(const Bitmap& bitmap) {
  // The corners start inverted, so a bitmap without alpha gives an empty rectangle. The high
  // corner is exclusive: a lone pixel at (3, 5) gives {3, 5, 1, 1}.
  Size low(bitmap.width, bitmap.height), high(0);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (bitmap.At(x, y).a == 0) continue;
      low = glm::min(low, Size(x, y));
      high = glm::max(high, Size(x + 1, y + 1));
    }
  }
  return high.x > low.x ? PixelRect{low.x, low.y, high.x - low.x, high.y - low.y} : PixelRect{};
}

/// The ranges of x + y and x - y that hold every pixel with alpha, each pixel taken as its square.
Diagonals DiagonalsOf(const Bitmap& bitmap) {
  Diagonals found{INT_MAX, INT_MIN, INT_MAX, INT_MIN};
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (bitmap.At(x, y).a == 0) continue;
      // A pixel's square has its smallest sum at the top left corner and its largest at the bottom
      // right; the difference is extreme at the other two. Pixel (3, 5) covers sums 8 to 10 and
      // differences -3 to -1.
      found.sumLow = std::min(found.sumLow, x + y);
      found.sumHigh = std::max(found.sumHigh, x + y + 2);
      found.differenceLow = std::min(found.differenceLow, x - y - 1);
      found.differenceHigh = std::max(found.differenceHigh, x - y + 1);
    }
  }
  return found.IsKnown() ? found : Diagonals{};
}

/// The largest rectangle of fully opaque pixels, from the heights of opaque runs above each row.
PixelRect CoreOf(const Bitmap& bitmap) {
  // The extra last column stays at 0, which ends every open run when a row is done.
  std::vector<int> heights(bitmap.width + 1, 0);
  PixelRect best;
  std::vector<int> rising;
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x)
      heights[x] = bitmap.At(x, y).a == 255 ? heights[x] + 1 : 0;
    rising.clear();
    for (int x = 0; x <= bitmap.width; ++x) {
      // The stack holds columns of strictly increasing height. A column no taller than the top
      // closes the top's rectangle, which reaches back to just after the next column on the stack.
      // With heights 2, 3, 1, column 2 closes a 1 x 3 from column 1, then a 2 x 2 from column 0,
      // which wins with area 4.
      while (!rising.empty() && heights[rising.back()] >= heights[x]) {
        const int height = heights[rising.back()];
        rising.pop_back();
        const int from = rising.empty() ? 0 : rising.back() + 1;
        if (int64_t(height) * (x - from) > int64_t(best.width) * best.height) {
          best = {from, y - height + 1, x - from, height};
        }
      }
      rising.push_back(x);
    }
  }
  return best;
}

Picture LoadPicture(const fs::path& svgFile, const fs::path& pngFile) {
  std::optional<Bitmap> bitmap = Bitmap::Decode(Read(pngFile));
  if (!bitmap) throw std::runtime_error("cannot read " + pngFile.string());
  // Comes before the measuring, so that content, core and diagonals describe the very pixels that
  // are packed.
  bitmap->BleedEdges();
  Picture picture{{svgFile.stem()}, std::move(*bitmap)};
  picture.entry.content = ContentOf(picture.bitmap);
  picture.entry.core = CoreOf(picture.bitmap);
  picture.entry.diagonals = DiagonalsOf(picture.bitmap);

  const std::string svg = Read(svgFile);
  const std::vector<float> pivot = RootNumbers(svg, "data-pivot");
  std::vector<float> border = RootNumbers(svg, "data-border");
  if (border.size() == 1) border.resize(4, border.front());
  if ((!pivot.empty() && pivot.size() != 2) || (!border.empty() && border.size() != 4)) {
    throw std::runtime_error(svgFile.string() + ": a pivot is two numbers, a border one or four");
  }
  if (!pivot.empty()) picture.entry.pivot = {pivot[0], pivot[1]};
  if (!border.empty()) picture.entry.border = {border[0], border[1], border[2], border[3]};
  return picture;
}

void Paste(Bitmap& page, const Picture& picture) {
  const PixelRect& rect = picture.entry.rect;
  // This writes outside rect, so each rect needs kPadding free pixels on every side. For a width
  // of 10, x runs from -4 to 13, and columns 10 to 13 copy column 9.
  for (int y = -kPadding; y < rect.height + kPadding; ++y) {
    for (int x = -kPadding; x < rect.width + kPadding; ++x) {
      page.At(rect.x + x, rect.y + y) =
          picture.bitmap.At(std::clamp(x, 0, rect.width - 1), std::clamp(y, 0, rect.height - 1));
    }
  }
}

/// Gives a place to as many pictures as fit one page under its white block, and returns them.
std::vector<Picture> TakePageful(std::vector<Picture>& waiting) {
  // Places are counted in cells of the padding's size, which keeps mipmaps from mixing pictures.
  const auto cells = [](int pixels) { return (pixels + 3 * kPadding - 1) / kPadding; };
  std::vector<stbrp_rect> places;
  for (const Picture& picture : waiting) {
    // The cells cover the padding on both sides, rounded up: a width of 10 needs 18 pixels, so (10
    // + 11) / 4 = 5 cells.
    places.push_back({0, cells(picture.bitmap.width), cells(picture.bitmap.height)});
  }
  std::vector<stbrp_node> nodes(kPageSide / kPadding);
  stbrp_context packer;
  // With as many nodes as the target is cells wide, the packer cannot run out of them.
  stbrp_init_target(&packer, nodes.size(), (kPageSide - AtlasIndex::kWhiteSide) / kPadding,
                    nodes.data(), nodes.size());
  stbrp_pack_rects(&packer, places.data(), places.size());

  std::vector<Picture> placed, left;
  for (size_t i = 0; i < places.size(); ++i) {
    Picture& picture = waiting[i];
    // The packer keeps the order of its input, so places[i] still belongs to waiting[i]. The added
    // cell steps over the left and top padding: cell 0 puts a picture at x = 4.
    picture.entry.rect = {(places[i].x + 1) * kPadding,
                          (places[i].y + 1) * kPadding + AtlasIndex::kWhiteSide,
                          picture.bitmap.width, picture.bitmap.height};
    (places[i].was_packed ? placed : left).push_back(std::move(picture));
  }
  waiting = std::move(left);
  return placed;
}

Bitmap ComposePage(const std::vector<Picture>& pictures) {
  Size size(0);
  for (const Picture& picture : pictures) {
    const PixelRect& rect = picture.entry.rect;
    size = glm::max(size, Size(rect.x + rect.width, rect.y + rect.height) + kPadding);
  }
  // The page shrinks to what is used, in whole cells: a right edge of 14 plus padding is 18, which
  // gives 20.
  Bitmap page((size + kPadding - 1) / kPadding * kPadding);
  for (int y = 0; y < AtlasIndex::kWhiteSide; ++y) {
    std::fill_n(&page.At(0, y), AtlasIndex::kWhiteSide, Pixel::From(kWhite));
  }
  for (const Picture& picture : pictures) Paste(page, picture);
  return page;
}

void Pack(const fs::path& folder, std::vector<Picture> pictures) {
  fs::create_directories(folder);
  AtlasIndex index;
  const auto list = [&](const Picture& picture) {
    // The number is that of the page about to be added, so list must run before addPage.
    index.entries.emplace_back(picture.entry).page = index.pages.size();
  };
  const auto addPage = [&](const Bitmap& page, bool hasWhite) {
    Write(folder / AtlasIndex::PageFileName(index.pages.size()), page.EncodePng());
    index.pages.push_back({{page.width, page.height}, hasWhite});
  };

  for (Picture& picture : pictures) {
    if (!picture.StandsAlone()) continue;
    picture.entry.rect = {0, 0, picture.bitmap.width, picture.bitmap.height};
    list(picture);
    addPage(picture.bitmap, false);
  }
  std::erase_if(pictures, std::mem_fn(&Picture::StandsAlone));
  while (!pictures.empty()) {
    const std::vector<Picture> placed = TakePageful(pictures);
    std::ranges::for_each(placed, list);
    addPage(ComposePage(placed), true);
  }
  // Written last, so a page that fails to write throws before the index is touched.
  Write(folder / AtlasIndex::kFileName, index.ToText());
}

}  // namespace
}  // namespace lumo

int main(int argc, char** argv) try {
  // The program name and folder make two and each picture adds a pair, so a valid count is even. A
  // folder alone gives an index without pictures.
  if (argc % 2 != 0) throw std::runtime_error("usage: lumo-pack OUTPUT_FOLDER [SVG PNG]...");
  std::vector<lumo::Picture> pictures;
  for (int i = 2; i < argc; i += 2) pictures.push_back(lumo::LoadPicture(argv[i], argv[i + 1]));
  lumo::Pack(argv[1], std::move(pictures));
} catch (const std::exception& error) {
  std::fprintf(stderr, "lumo-pack: %s\n", error.what());
  return 1;
}
