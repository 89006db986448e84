// Feeds bytes to the archive reader, as a downloaded character bundle would arrive.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/io/zip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lumo;
  try {
    const ZipArchive archive(std::string_view(reinterpret_cast<const char*>(data), size),
                             size_t{4} << 20);
    for (const auto& [path, bytes] : archive.Entries()) {
      // No entry may name a place outside the folder it is unpacked into.
      const std::filesystem::path name(path);
      if (path.empty() || name.is_absolute() || std::ranges::count(name, "..") != 0)
        __builtin_trap();
    }
  } catch (const ZipError&) {
  }
  return 0;
}
