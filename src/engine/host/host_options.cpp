/*
 * Turns a size given as text into pixels, and refuses one that is out of range.
 */
#include "engine/host/host_options.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/text.h"

namespace lumo {

glm::ivec2 HostOptions::ParseSize(std::string_view text) {
  constexpr int kMinSide = 90, kMaxSide = 8192;
  const std::vector<std::string_view> sides = text::Split(text, 'x');
  // A side that is no number becomes 0, which is below the minimum. With no "x", front and back
  // are the same piece, so "540" would pass as 540 by 540 without the count check.
  const glm::ivec2 size(text::Parse<int>(sides.front()).value_or(0),
                        text::Parse<int>(sides.back()).value_or(0));
  if (sides.size() != 2 || size != glm::clamp(size, kMinSide, kMaxSide)) {
    throw std::runtime_error(fmt::format("the size \"{}\" is not WIDTHxHEIGHT, each from {} to {}",
                                         text, kMinSide, kMaxSide));
  }
  return size;
}

}  // namespace lumo
