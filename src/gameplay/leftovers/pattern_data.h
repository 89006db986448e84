// A block-pattern table: for each note, how many blocks, and their colours, places and directions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/chart/level_data.h"

namespace lumo {

class PatternData {
 public:
  std::vector<LevelData::ConfigData> configDatas;
  int numberOfWaves = 0;
  /// Why the last reading stopped; empty when it did not.
  std::string error;

  /// Reads the table after its header line. An error keeps the records read before it and leaves
  /// `numberOfWaves` as it was.
  void SetConfigDatas(std::string_view rawData);
};

}  // namespace lumo
