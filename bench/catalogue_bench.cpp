#include <benchmark/benchmark.h>
#include <malloc.h>

#include "catalogue_run.h"
#include "content/tables/song_table.h"
#include "drive/driver.h"
#include "engine/core/time.h"
#include "engine/object/scene.h"
#include "process_memory.h"
#include "separate_process.h"
#include "services/sdk_worker.h"

namespace lumo {
namespace {

double Percentile(std::vector<double> values, int percent) {
  std::ranges::sort(values);
  return values.empty() ? 0 : values[values.size() * percent / 100];
}

/// A first launch, on an empty data folder, until its first frame is batched for the screen.
void LaunchToFirstFrame(benchmark::State& state) {
  std::vector<double> milliseconds;
  for (auto _ : state) {
    const double start = MonotonicSeconds();
    Driver driver({.adsFill = false});
    driver.GetHost().Frame(CatalogueRun::kFrame);
    driver.GetHost().BatchScreen();
    const double elapsed = MonotonicSeconds() - start;
    state.SetIterationTime(elapsed);
    milliseconds.push_back(elapsed * 1000);
  }
  state.counters["median_ms"] = Percentile(milliseconds, 50);
  state.counters["worst_ms"] = std::ranges::max(milliseconds);
}
BENCHMARK(LaunchToFirstFrame)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Opens every shipped song from the menu in turn, and leaves it from its pause screen.
void ShippedSongLoad(benchmark::State& state) {
  double worstPaced = 0, worstUpdate = 0, worstBackground = 0;
  int worstFrames = 0;
  size_t songs = 0;
  for (auto _ : state) {
    CatalogueRun run;
    if (!run.IsReady()) return state.SkipWithError("the menu did not open");
    const std::vector<const LevelDataVXLData*> levels = CatalogueRun::Levels();
    songs = levels.size();
    for (const LevelDataVXLData* level : levels) {
      const CatalogueRun::Opening opening = run.Open(*level);
      if (!opening.opened) return state.SkipWithError("a song did not open");
      worstPaced = std::max(worstPaced, opening.pacedMs);
      worstUpdate = std::max(worstUpdate, opening.worstUpdateMs);
      worstBackground = std::max(worstBackground, opening.backgroundMs);
      worstFrames = std::max(worstFrames, opening.frames);
      if (!run.LeaveSong()) return state.SkipWithError("the song did not go back to the menu");
    }
  }
  state.counters["songs"] = static_cast<double>(songs);
  state.counters["worst_load_ms"] = worstPaced;
  state.counters["worst_frame_ms"] = worstUpdate;
  state.counters["worst_background_ms"] = worstBackground;
  state.counters["most_frames"] = worstFrames;
}
BENCHMARK(ShippedSongLoad)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The catalogue's densest chart, whole, and the most memory that the process held meanwhile. Both
/// run in a process of their own, whose memory holds nothing of other benchmarks.
void DensestSongFrame(benchmark::State& state) {
  if (SeparateProcess::Delegate(state, "DensestSongFrame")) return;
  std::vector<double> milliseconds;
  double before = 0;
  for (auto _ : state) {
    SdkWorker::Drain();
    ProcessMemory::ResetPeak();
    before = ProcessMemory::ResidentMB();
    CatalogueRun run;
    if (!run.IsReady()) return state.SkipWithError("the menu did not open");
    const LevelDataVXLData& densest = CatalogueRun::Densest();
    state.SetLabel(densest.GetSongData().SongName);
    if (!run.Open(densest).opened) return state.SkipWithError("the song did not open");
    if (!run.PlayToResults([&](double ms) { milliseconds.push_back(ms); }))
      return state.SkipWithError("the song did not end");
  }
  state.counters["frames"] = static_cast<double>(milliseconds.size());
  state.counters["p99_ms"] = Percentile(milliseconds, 99);
  state.counters["worst_ms"] = std::ranges::max(milliseconds);
  state.counters["peak_MB"] = ProcessMemory::PeakMB();
  state.counters["resident_before_MB"] = before;
}
BENCHMARK(DensestSongFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Fifty shipped songs in one run, each played through and left from its results. Memory and the
/// scene's object count, after each, as a share of their level after the twelfth.
void FiftySongs(benchmark::State& state) {
  constexpr int kSongs = 50, kSettled = 12;
  if (SeparateProcess::Delegate(state, "FiftySongs")) return;
  std::vector<double> resident, heap, objects;
  // Large blocks, such as a song's samples, are mapped apart and go back to the kernel when freed;
  // left to adapt, the allocator keeps the last song's in its heap, and the resident figure swings
  // by a whole song from one sample to the next.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  for (auto _ : state) {
    CatalogueRun run;
    if (!run.IsReady()) return state.SkipWithError("the menu did not open");
    const std::vector<const LevelDataVXLData*> levels = CatalogueRun::Levels();
    for (int song = 0; song < kSongs; ++song) {
      if (!run.Open(*levels[song % levels.size()]).opened)
        return state.SkipWithError("a song did not open");
      if (!run.PlayToResults()) return state.SkipWithError("a song did not end");
      if (!run.ReturnHome()) return state.SkipWithError("the results did not go back to the menu");
      ProcessMemory::ReleaseFree();
      resident.push_back(ProcessMemory::ResidentMB());
      heap.push_back(ProcessMemory::HeapInUseMB());
      objects.push_back(static_cast<double>(Scene::Current().ObjectCount()));
    }
  }
  const auto drift = [&](const std::vector<double>& values) {
    double most = 0;
    for (size_t i = kSettled; i < values.size(); ++i)
      most = std::max(most, std::abs(values[i] / values[kSettled - 1] - 1) * 100);
    return most;
  };
  state.counters["resident_12_MB"] = resident[kSettled - 1];
  state.counters["resident_50_MB"] = resident.back();
  state.counters["resident_drift_pct"] = drift(resident);
  state.counters["heap_12_MB"] = heap[kSettled - 1];
  state.counters["heap_50_MB"] = heap.back();
  state.counters["heap_drift_pct"] = drift(heap);
  state.counters["objects_12"] = objects[kSettled - 1];
  state.counters["objects_50"] = objects.back();
  state.counters["objects_drift_pct"] = drift(objects);
}
BENCHMARK(FiftySongs)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumo
