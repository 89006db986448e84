#include <benchmark/benchmark.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "support/bare_scene.h"

namespace lumo {
namespace {

// One device buffer, which lasts 5.3 ms, from four channels of which some play resampled stereo.
void MixOneBuffer(benchmark::State& state) {
  BareScene scene;
  const auto clip = std::make_shared<AudioClip>(std::vector<int16_t>(2 * 44100, 1000), 2, 44100);
  for (int channel = 0; channel < 4; ++channel) {
    auto& source = scene.Add<AudioSource>();
    source.SetClip(clip);
    source.SetLooping(true);
    if (channel < state.range(0)) source.Play();
  }
  std::array<float, Mixer::kBlockFrames * Mixer::kChannels> buffer;
  for (auto _ : state) {
    Mixer::Current().Render(buffer);
    benchmark::DoNotOptimize(buffer);
  }
}
BENCHMARK(MixOneBuffer)->ArgName("playing")->Arg(0)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lumo
