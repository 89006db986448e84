// Decodes an Ogg file, every stream of a chain in turn, as one sound in the first stream's layout.
#pragma once

#include <cstddef>
#include <string_view>

#include "engine/audio/decoded_sound.h"

namespace lumo {

/// Throws AudioError if the first stream cannot be read or the whole is too long. A later stream
/// that cannot be read ends the sound before it, with a warning.
DecodedSound DecodeOgg(std::string_view bytes, size_t maxSamples);

}  // namespace lumo
