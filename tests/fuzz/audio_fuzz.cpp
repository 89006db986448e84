// Feeds bytes to the sound decoder, as a downloaded song or an unpacked sound effect would arrive.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/audio/audio_clip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lumo;
  try {
    // A cap well below the game's keeps a claimed length from costing seconds of decoding.
    const AudioClipPtr clip =
        AudioClip::Decode(std::string_view(reinterpret_cast<const char*>(data), size), 1 << 21);
    if (clip->Frames() == 0 || clip->Samples().size() != clip->Frames() * clip->Channels())
      __builtin_trap();
  } catch (const AudioError&) {
  }
  return 0;
}
