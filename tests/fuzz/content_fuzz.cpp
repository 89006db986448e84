// Feeds bytes to the encrypted song content's reader, which decrypts them and reads the notes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "content/midi/content_note_generator.h"
#include "engine/io/crypto.h"
#include "engine/io/paths.h"

// The content key comes from the shipped settings.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  lumo::Paths::SetAssets(LUMO_ASSETS);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lumo;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  SongContent::NoteGeneration::LoadFileContent(
      bytes, SongContent::Difficulty::Advanced, [](const auto&) {}, [](const auto&) {});
  // The key derivation makes each run slow, so the cipher is also tried under a fixed key.
  const std::string key(32, 'k'), iv(16, 'i');
  try {
    crypto::AesCbcDecrypt(bytes, key, iv);
  } catch (const crypto::Error&) {
  }
  return 0;
}
