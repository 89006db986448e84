#include <benchmark/benchmark.h>

#include "engine/core/time.h"
#include "engine/object/object_pool.h"
#include "support/song.h"

namespace lumo {
namespace {

/// Thirty notes a second, a third of them holds, all in fever.
void DenseSongFrame(benchmark::State& state) {
  constexpr int kSeconds = 60;
  std::vector<ChartNote> notes{{2, 0, kSeconds}};
  for (int i = 0; i < 30 * kSeconds; ++i)
    notes.push_back({6 + i % 8, i / 30.0, i % 3 == 0 ? 0.25 : 0});
  Song song(notes, {.difficulty = 3, .autoplay = true});
  const int pooled = ObjectPool::Find("Note")->Count();

  std::vector<double> milliseconds;
  int drawCalls = 0;
  for (auto _ : state) {
    // The headless host does not draw by itself: the batching is timed here with the update.
    const double start = MonotonicSeconds();
    song.GetHost().Frame(1.0 / 60);
    const int calls = song.GetHost().BatchScreen().DrawCalls();
    milliseconds.push_back((MonotonicSeconds() - start) * 1000);
    drawCalls = std::max(drawCalls, calls);
  }
  std::ranges::sort(milliseconds);
  state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
  state.counters["worst_ms"] = milliseconds.back();
  state.counters["draw_calls"] = drawCalls;
  state.counters["notes_created"] = ObjectPool::Find("Note")->Count() - pooled;
}
BENCHMARK(DenseSongFrame)->Iterations(60 * 60)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumo
