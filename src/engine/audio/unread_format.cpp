#include "engine/audio/unread_format.h"

#include <array>
#include <utility>

namespace lumo {

std::optional<std::string_view> UnreadFormat(std::string_view bytes) {
  using namespace std::string_view_literals;
  const auto at = [&](size_t offset, std::string_view mark) {
    return bytes.size() >= offset + mark.size() && bytes.substr(offset, mark.size()) == mark;
  };
  if (at(0, "FORM") && (at(8, "AIFF") || at(8, "AIFC"))) return "an AIFF sound";
  // The rest begin with a mark of their own, but for MP4's, which follows the size of its box.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kMarks{{
      {".snd", "an AU sound"},
      {"caff", "a CAF sound"},
      {"fLaC", "a FLAC sound"},
      {"RF64", "an RF64 sound"},
      {"BW64", "a BW64 sound"},
      {"riff\x2e\x91\xcf\x11\xa5\xd6\x28\xdb\x04\xc1\x00\x00"sv, "a W64 sound"},
  }};
  for (const auto& [mark, name] : kMarks) {
    if (at(0, mark)) return name;
  }
  if (at(4, "ftyp")) return "an MP4 file";
  return std::nullopt;
}

}  // namespace lumo
