// Decodes an MP3 file's frames through libmpg123, gapless, in its first frame's layout.
#pragma once

#include <cstddef>

#include "engine/audio/decoded_sound.h"
#include "engine/audio/mp3_frames.h"

namespace lumo {

/// Throws AudioError if no frame decodes, or the sound is too long. Bytes that are not audio
/// after the first frame are skipped, with a warning.
DecodedSound DecodeMp3(const Mp3Frames& frames, size_t maxSamples);

}  // namespace lumo
