// Writes the mixer's output in a form that any audio tool reads.
#pragma once

#include <span>
#include <string>

namespace lumo {

/// A 16-bit WAV file of interleaved samples, at the mixer's rate and number of channels.
std::string EncodeMixerWav(std::span<const float> samples);

}  // namespace lumo
