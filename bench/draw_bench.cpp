#include <benchmark/benchmark.h>

#include "catalogue_run.h"
#include "content/tables/song_table.h"
#include "engine/render/measuring_backend.h"
#include "separate_process.h"

namespace lumo {
namespace {

/// How many screens of pixels the frame that stands would shade, render textures included.
double ShadedScreens(CatalogueRun& run, glm::ivec2 size) {
  MeasuringBackend measure(size);
  run.GetSong().GetHost().DrawWith(measure);
  return measure.Screens();
}

/// The triangles that a frame draws, each cut to its clip, as screens of the window's pixels: idle
/// in the menu, and through the densest shipped song, at the design size and at a phone's. The
/// figure is counted, not timed, so the machine's load cannot move it.
void ShadedArea(benchmark::State& state, const char* name, glm::ivec2 size) {
  // Each size launches the game afresh, in a process of its own.
  if (SeparateProcess::Delegate(state, std::string("ShadedArea/") + name)) return;
  double menu = 0, songMean = 0, songMost = 0;
  for (auto _ : state) {
    CatalogueRun run(size);
    if (!run.IsReady()) return state.SkipWithError("the menu did not open");
    run.GetSong().Step(3);
    menu = ShadedScreens(run, size);
    const LevelDataVXLData& densest = CatalogueRun::Densest();
    state.SetLabel(densest.GetSongData().SongName);
    if (!run.Open(densest).opened) return state.SkipWithError("the song did not open");
    double sum = 0;
    int frames = 0;
    const bool ended = run.PlayToResults([&](double) {
      const double screens = ShadedScreens(run, size);
      sum += screens;
      songMost = std::max(songMost, screens);
      ++frames;
    });
    if (!ended) return state.SkipWithError("the song did not end");
    songMean = sum / std::max(frames, 1);
  }
  state.counters["menu_screens"] = menu;
  state.counters["song_mean_screens"] = songMean;
  state.counters["song_most_screens"] = songMost;
}
BENCHMARK_CAPTURE(ShadedArea, Design, "Design", glm::ivec2(540, 960))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShadedArea, Phone, "Phone", glm::ivec2(1080, 1920))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumo
