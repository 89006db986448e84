// Decodes a WAV file (RIFF or RIFX) whose chunks fit the file.
#pragma once

#include <cstddef>
#include <string_view>

#include "engine/audio/decoded_sound.h"

namespace lumo {

/// Throws AudioError if a chunk runs past its end, or the format or data is missing.
DecodedSound DecodeWav(std::string_view bytes, size_t maxSamples);

}  // namespace lumo
