// Tells sound files of the kinds the game does not read by their signatures, so that their
// samples are never taken for MP3 frames.
#pragma once

#include <optional>
#include <string_view>

namespace lumo {

/// The format's name with its article ("an AIFF sound"), if the bytes begin as one the game does
/// not read.
std::optional<std::string_view> UnreadFormat(std::string_view bytes);

}  // namespace lumo
