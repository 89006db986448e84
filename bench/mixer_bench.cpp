#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/core/time.h"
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
  // The first buffer may size what the mixer keeps; the device's thread must not allocate after.
  Mixer::Current().Render(buffer);
  int64_t allocations = 0;
  double total = 0;
  std::vector<double> seconds;
  seconds.reserve(size_t{1} << 21);
  for (auto _ : state) {
    const double start = MonotonicSeconds();
    {
      const AllocationCount count;
      Mixer::Current().Render(buffer);
      allocations += count.Count();
    }
    const double elapsed = MonotonicSeconds() - start;
    if (seconds.size() < seconds.capacity()) seconds.push_back(elapsed);
    total += elapsed;
    benchmark::DoNotOptimize(buffer);
  }
  constexpr double kBufferSeconds = static_cast<double>(Mixer::kBlockFrames) / Mixer::kSampleRate;
  state.counters["load_pct"] = total / state.iterations() / kBufferSeconds * 100;
  // The worst single buffer is left out: on a shared machine it measures the scheduler.
  std::ranges::sort(seconds);
  state.counters["p99_load_pct"] = seconds[seconds.size() * 99 / 100] / kBufferSeconds * 100;
  state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(MixOneBuffer)->ArgName("playing")->Arg(0)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lumo
