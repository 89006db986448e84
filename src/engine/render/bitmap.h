// A picture in memory: 8-bit RGBA with straight alpha, rows from the top.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace lumo {

using Size = glm::ivec2;

struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  static Pixel From(Color color) {
    const auto byte = [](float channel) {
      return static_cast<uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
  }
  bool operator==(const Pixel&) const = default;
};

/// A block of pixels, from the top left of its picture.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;

  bool operator==(const PixelRect&) const = default;
};

struct Bitmap {
  int width = 0, height = 0;
  std::vector<Pixel> pixels;

  Bitmap() = default;
  explicit Bitmap(Size size, Pixel fill = {});

  /// Reads PNG or JPEG. Nothing if the bytes are neither, or the picture is absurdly large.
  static std::optional<Bitmap> Decode(std::string_view bytes);
  std::string EncodePng() const;

  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  /// Gives clear pixels the colour of their visible neighbours, so that filtering leaves no fringe.
  void BleedEdges();
};

}  // namespace lumo
