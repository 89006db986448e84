// The record of the level being played. The level manager fills it; screens share it.
#pragma once

#include "content/tables/level_table.h"
#include "gameplay/play_enums.h"

namespace lumo {

struct CurrentLevelDetail {
  PlayMode playMode = PlayMode::NormalMode;
  LevelMode levelMode = LevelMode::BattleMode;
  const LevelDataVXLData* levelData = nullptr;
  /// In world units a second.
  float currentSpeed = 0;
  DifficultyType currentDifficulty = DifficultyType::None;
  GameplayMode currentGameplayMode = GameplayMode::None;

  const SongDataVXLData* GetSongData() const {
    return levelData ? &levelData->GetSongData() : nullptr;
  }
};

}  // namespace lumo
