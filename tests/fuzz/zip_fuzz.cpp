// Feeds bytes to the archive reader, as a downloaded character bundle would arrive.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/io/zip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lumo;
  try {
    const ZipArchive archive(std::string_view(reinterpret_cast<const char*>(data), size),
                             size_t{4} << 20);
    for (const auto& [path, bytes] : archive.Entries()) {
      if (path.empty() || path.front() == '/' || path.find("..") != std::string::npos)
        __builtin_trap();
    }
  } catch (const ZipError&) {
  }
  return 0;
}
