#include <benchmark/benchmark.h>

#include "app/gui/gui_manager.h"
#include "app/gui/gui_name.h"
#include "app/t_system.h"
#include "content/config_manager.h"
#include "engine/object/scene_object.h"
#include "engine/ui/recycling_list.h"
#include "screens/ui_main_menu.h"
#include "support/song.h"

namespace lumo {
namespace {

/// Scrolls the menu's catalogue up and down at a steady speed, over the same stretch whatever its
/// length, and counts the row objects that it took.
void MenuScroll(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Song song({Tap(LaneKey::Left, 1)},
            {.fps = 20,
             .prepare = [] { TSystem::instance()->lumoUserData->isFirstTimePlay = false; },
             .start = false});
  if (!song.StepUntil([] { return Song::IsShown(GUIName::GUI_UIMainMenuHandler); })) {
    state.SkipWithError("the menu did not open");
    return;
  }
  const auto& table = ConfigManager::Require<LevelDataVXLCollection>();
  std::vector<LevelDataVXLData> levels(count, table.GetLevelDataByLevelDataID(1004));
  UIMainMenu& menu = *GUIManager::instance()->GetGUI<UIMainMenu>(GUIName::GUI_UIMainMenuHandler);
  menu.listBattleModeLevels.clear();
  for (int i = 0; i < count; ++i) {
    levels[i].LevelDataID = 100'000 + i;
    menu.listBattleModeLevels.push_back(&levels[i]);
  }
  menu.RefreshItems("ALL");
  song.Step(0.5);

  constexpr float kStretch = 2000, kSpeed = 900;  // Units, and units a second.
  float offset = 0, direction = 1;
  for (auto _ : state) {
    offset += direction * kSpeed / 60;
    if (offset > kStretch || offset < 0) direction = -direction;
    menu.m_list->SetOffset({0, offset});
    song.Frame(1.0 / 60);
  }
  state.counters["row_objects"] =
      static_cast<double>(menu.m_contentRectTrf->Object().Children().size());
}
BENCHMARK(MenuScroll)->Arg(20)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lumo
