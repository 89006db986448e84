// Holds the level's chart, and sorts its entries into the spawner's queues by their lanes.
#pragma once

#include <memory>
#include <string_view>

#include "engine/object/component.h"

namespace lumo {

class LevelData;
class PlatformController;

class LevelGenerator : public Component {
 public:
  Ref<PlatformController> platform;
  std::shared_ptr<const LevelData> levelData;

  /// Tells `onDone` whether the text was a chart. If not, the chart held before stays.
  void CreateLevelFromJson(std::string_view json, const std::function<void(bool)>& onDone);
  void CreateBalls();
};

}  // namespace lumo
