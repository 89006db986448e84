/*
 * Turns an atlas index into text and back, one line to a page or sprite. Both directions rely on
 * the same field order, so a new field has to be added to both, and at the end of the line if
 * older text is still to be read.
 */
#include "engine/render/atlas_index.h"

#include <iomanip>
#include <sstream>

namespace lumo {

std::string AtlasIndex::PageFileName(size_t page) {
  return "page-" + std::to_string(page) + ".png";
}

AtlasIndex AtlasIndex::Parse(const std::string& text) {
  AtlasIndex index;
  std::istringstream lines(text);
  // A blank line leaves `kind` at its last value, but the reads after it fail, so the line is
  // still dropped.
  for (std::string line, kind; std::getline(lines, line);) {
    std::istringstream in(line);
    in >> kind;
    if (Page page; kind == "page" && in >> page.size.x >> page.size.y >> page.hasWhite) {
      index.pages.push_back(page);
    } else if (Entry entry; kind == "sprite") {
      in >> std::quoted(entry.name) >> entry.page;
      in >> entry.rect.x >> entry.rect.y >> entry.rect.width >> entry.rect.height;
      in >> entry.pivot.x >> entry.pivot.y;
      in >> entry.border.left >> entry.border.top >> entry.border.right >> entry.border.bottom;
      // Pages are counted as they are read, so a sprite must come after its page. With two pages
      // read, a sprite on page 2 is dropped.
      if (!in || entry.page >= index.pages.size()) continue;
      // The content and the opaque core may be missing: then the sprite is not trimmed. So may
      // the diagonals, in an index written before they were.
      PixelRect content, core;
      // These are read into locals because a line that breaks off would otherwise leave the entry
      // half filled.
      if (in >> content.x >> content.y >> content.width >> content.height >> core.x >> core.y >>
          core.width >> core.height) {
        entry.content = content;
        entry.core = core;
        if (Diagonals diagonals; in >> diagonals.sumLow >> diagonals.sumHigh >>
                                 diagonals.differenceLow >> diagonals.differenceHigh) {
          entry.diagonals = diagonals;
        }
      }
      index.entries.push_back(std::move(entry));
    }
  }
  return index;
}

std::string AtlasIndex::ToText() const {
  std::ostringstream out;
  const auto line = [&](const char* kind, const auto&... fields) {
    ((out << kind) << ... << fields) << '\n';
  };
  // Pages go first, as Parse needs them to check the sprites.
  for (const Page& page : pages) line("page ", page.size.x, ' ', page.size.y, ' ', page.hasWhite);
  for (const auto& [name, page, rect, pivot, border, content, core, diagonals] : entries) {
    // Quoting lets a name with spaces or quotes come back whole.
    line("sprite ", std::quoted(name), ' ', page, ' ', rect.x, ' ', rect.y, ' ', rect.width, ' ',
         rect.height, ' ', pivot.x, ' ', pivot.y, ' ', border.left, ' ', border.top, ' ',
         border.right, ' ', border.bottom, ' ', content.x, ' ', content.y, ' ', content.width, ' ',
         content.height, ' ', core.x, ' ', core.y, ' ', core.width, ' ', core.height, ' ',
         diagonals.sumLow, ' ', diagonals.sumHigh, ' ', diagonals.differenceLow, ' ',
         diagonals.differenceHigh);
  }
  return out.str();
}

}  // namespace lumo
