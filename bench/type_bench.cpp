#include <benchmark/benchmark.h>

#include "engine/render/font.h"
#include "support/bare_scene.h"

namespace lumo {
namespace {

/// The ten digits at the largest raster, with an outline of a tenth of an em, as a score that
/// first shows on the results screen has them made.
void OutlinedDigits(benchmark::State& state) {
  BareScene scene;
  const Font& font = Font::Get(FontWeight::Black);
  constexpr float kRaster = 384;
  size_t pixels = 0;
  for (auto _ : state) {
    pixels = 0;
    for (char32_t digit = U'0'; digit <= U'9'; ++digit) {
      const GlyphImage image = font.Rasterise(font.Glyph(digit), kRaster, kRaster / 10);
      pixels += image.coverage.size();
      benchmark::DoNotOptimize(image);
    }
  }
  state.counters["pixels"] = static_cast<double>(pixels);
}
BENCHMARK(OutlinedDigits)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumo
