// Feeds bytes to the chart reader, as a downloaded or cached song chart would arrive.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "content/chart/level_data.h"
#include "engine/object/scene.h"
#include "gameplay/game_play_constant.h"

// The chart reads the song's closing margin from the play constants, as it does in the game.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  lumo::Scene::Current().AddRoot("Constants").Add<lumo::GamePlayConstant>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  lumo::LevelData level;
  level.CreateLevelFromJsonOnly(text, [](bool) {});
  // A chart that could not be used leaves nothing behind.
  if (!level.error.empty() && !level.noteList.empty()) __builtin_trap();
  return 0;
}
