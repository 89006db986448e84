// The slot numbers of earlier table lists.
#pragma once

namespace lumo {

namespace ConfigName {
enum {
  CONFIG_SongData,
  CONFIG_PatternData_Easy,
  CONFIG_PatternData_Medium,
  CONFIG_PatternData_Hard,
  CONFIG_Shop,
  CONFIG_LocalizeData
};
}

namespace LumoConfigName {
enum {
  CONFIG_SongData,
  CONFIG_SongCategory,
  CONFIG_StoryModeCategory,
  CONFIG_SongConfig,
  CONFIG_SongLevelVXL,
  CONFIG_SongDataVXL
};
}

}  // namespace lumo
