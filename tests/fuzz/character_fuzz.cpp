// Feeds bytes to the character bundle reader: an archive of a rig and its images.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/io/paths.h"
#include "engine/io/zip.h"
#include "gameplay/character_rig.h"

// Character motions come from the shipped assets.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  lumo::Paths::SetAssets(LUMO_ASSETS);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lumo;
  try {
    const ZipArchive bundle(std::string_view(reinterpret_cast<const char*>(data), size),
                            size_t{4} << 20);
    character_rig::LoadBundle("fuzzed", bundle);
  } catch (const ZipError&) {
  }
  return 0;
}
