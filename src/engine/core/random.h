// The game's random numbers: one seedable stream, the same on every platform. Main thread only.
#pragma once

#include <cstdint>

namespace lumo {

class Random {
 public:
  static void Seed(uint64_t seed);
  /// In [min, maxExclusive); `min` when that is empty.
  static int Range(int min, int maxExclusive);
  /// In [min, max).
  static float Range(float min, float max);
};

}  // namespace lumo
