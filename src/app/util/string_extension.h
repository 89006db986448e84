// Colours a text with rich-text tags.
#pragma once

#include <string>

#include <fmt/format.h>

#include "engine/core/math.h"

namespace lumo::StringExtension {

inline std::string ToColor(std::string_view text, Color color) {
  // Clamping to 0..1 first keeps each channel within 0 to 255, and so to two hex digits: 0.2
  // becomes 51, written 33.
  const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
  return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g),
                     byte(color.b), byte(color.a), text);
}

}  // namespace lumo::StringExtension
