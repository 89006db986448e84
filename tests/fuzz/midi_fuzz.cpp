// Feeds bytes to the MIDI reader and the note generator, as decrypted song content would be.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "content/midi/binary_content_file.h"
#include "content/midi/content_note_generator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lumo;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    BinaryContentFile file(bytes);
    file.CombinedTrack();
  } catch (const MidiLoadError&) {
  }
  SongContent::ContentNoteGenerator generator;
  for (const auto difficulty : {SongContent::Difficulty::Advanced, SongContent::Difficulty::All}) {
    generator.GenerateNotes(
        bytes, difficulty, [](float, const auto&) {}, [](const auto&) {}, [](const auto&) {});
  }
  return 0;
}
