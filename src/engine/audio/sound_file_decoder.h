// Decodes a WAV file or one Ogg stream through the sound file library, once its own checks passed.
#pragma once

#include <cstddef>

#include "engine/audio/decoded_sound.h"
#include "engine/audio/memory_file.h"

namespace lumo {

/// Throws AudioError if the library cannot read the file, or it is too long.
DecodedSound DecodeWithSoundFile(MemoryFile file, size_t maxSamples);

}  // namespace lumo
