#include "engine/core/random.h"

#include <cmath>
#include <random>

#include "engine/core/run.h"

namespace lumo {
namespace {

// The standard fixes this generator's output but not its distributions', so those are our own.
struct Stream {
  std::mt19937_64 next{std::random_device()()};
};

}  // namespace

void Random::Seed(uint64_t seed) { PerRun<Stream>().next.seed(seed); }

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const uint64_t span = int64_t{maxExclusive} - min;
  return static_cast<int>(min + static_cast<int64_t>(PerRun<Stream>().next() % span));
}

float Random::Range(float min, float max) {
  const float unit = static_cast<float>(PerRun<Stream>().next() >> 40) * 0x1p-24f;
  const float value = min + (max - min) * unit;
  return value == max ? std::nextafter(max, min) : value;
}

}  // namespace lumo
