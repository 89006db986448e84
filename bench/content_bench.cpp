/*
 * Times the parsing of two large generated inputs, a chart in JSON and a level table in CSV. Each
 * text is built once outside the loop and loaded into a fresh object per iteration, and a wrong
 * number of entries fails the benchmark, so a parser cannot look faster by dropping some.
 */
#include <benchmark/benchmark.h>

#include "content/chart/level_data.h"
#include "content/tables/level_table.h"
#include "gameplay/game_play_constant.h"
#include "support/bare_scene.h"
#include "support/song.h"

namespace lumo {
namespace {

/// Ten thousand notes over five minutes, on both sides, a quarter of them holds.
void ChartLoad(benchmark::State& state) {
  std::vector<ChartNote> notes;
  // Sides cycle through 6 to 13, and notes come 0.03 s apart, 300 s in all. Holds fall on every
  // fourth note, so only on 6 and 10.
  for (int i = 0; i < 10'000; ++i) notes.push_back({6 + i % 8, i * 0.03, i % 4 == 0 ? 0.4 : 0});
  const std::string json = ChartText(notes);
  BareScene scene;
  scene.Add<GamePlayConstant>();
  for (auto _ : state) {
    LevelData chart;
    chart.CreateLevelFromJsonOnly(json);
    if (chart.noteList.size() != notes.size()) state.SkipWithError("the chart lost notes");
    benchmark::DoNotOptimize(chart);
  }
  state.counters["json_kB"] = json.size() / 1000.0;
}
BENCHMARK(ChartLoad)->Unit(benchmark::kMillisecond);

void LevelTableLoad(benchmark::State& state) {
  // The count checked below holds only if these two lines are not taken for rows.
  std::string text = "header\ntypes\n";
  for (int i = 0; i < 10'000; ++i) {
    text += fmt::format(
        "{},{},2,UNLOCK_BY_COIN,300,Original,Hot,ALL HOT,16,20,24,100,150,200,,FreeMode,Pier,Owl,"
        "BF,GF,true,Enemy\r\n",
        2000 + i, i);
  }
  for (auto _ : state) {
    LevelDataVXLCollection levels;
    levels.SetDataFromText(text);
    if (levels.Count() != 10'000) state.SkipWithError("the table lost rows");
    benchmark::DoNotOptimize(levels);
  }
  state.counters["csv_kB"] = text.size() / 1000.0;
}
BENCHMARK(LevelTableLoad)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumo
