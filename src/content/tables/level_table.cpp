/*
 * Turns the text and number columns of a level row into typed values, and picks levels from the
 * table or from a list. Text that names no member of its enum becomes the enum's None or NONE, so
 * a bad cell yields a value and not an error. A lookup by id falls back to the first row, while
 * the filters work on the caller's list and never touch the table.
 */
#include "content/tables/level_table.h"

#include "content/config_manager.h"
#include "content/tables/song_table.h"

namespace lumo {

namespace {

// Easy is also the answer for None, so with speeds 1, 2 and 3 a level of unknown difficulty gets
// 1.
template <class T>
T ForDifficulty(DifficultyType difficulty, T easy, T normal, T hard) {
  if (difficulty == DifficultyType::Hard) return hard;
  return difficulty == DifficultyType::Normal ? normal : easy;
}

}  // namespace

GameplayMode LevelDataVXLData::GetGameplayMode() const {
  return ParseEnum<GameplayMode>(Mode).value_or(GameplayMode::None);
}

TagType LevelDataVXLData::GetTag() const { return ParseEnum<TagType>(Tag).value_or(TagType::None); }

UnlockType LevelDataVXLData::GetUnlockType() const {
  return ParseEnum<UnlockType>(DefaultUnlockType).value_or(UnlockType::NONE);
}

AvatarType LevelDataVXLData::GetAvatarType() const {
  return ParseEnum<AvatarType>(Avatar).value_or(AvatarType::None);
}

DifficultyType LevelDataVXLData::GetDifficulty() const {
  // The cast takes any number from the table. One without a named member has an empty name and is
  // turned into None here.
  const auto difficulty = static_cast<DifficultyType>(DefaultDifficulty);
  return NameOf(difficulty).empty() ? DifficultyType::None : difficulty;
}

float LevelDataVXLData::GetLevelSpeedData(DifficultyType difficulty) const {
  return ForDifficulty(difficulty, SpeedEasy, SpeedNormal, SpeedHard);
}

int64_t LevelDataVXLData::GetLevelMoneyEarnedData(DifficultyType difficulty) const {
  return ForDifficulty(difficulty, MoneyEarnedEasy, MoneyEarnedNormal, MoneyEarnedHard);
}

// An unknown SongDataID yields the first song, through the song table's own fallback.
const SongDataVXLData& LevelDataVXLData::GetSongData() const {
  return ConfigManager::Require<SongDataVXLCollection>().GetSongDataBySongDataID(SongDataID);
}

const LevelDataVXLData& LevelDataVXLCollection::GetLevelDataByLevelDataID(int levelDataID) const {
  const LevelDataVXLData* found = Find(&LevelDataVXLData::LevelDataID, levelDataID);
  return found ? *found : First();
}

const LevelDataVXLData& LevelDataVXLCollection::GetTutorialLevel() const {
  return GetLevelDataByLevelDataID(kTutorialLevelId);
}

// The list comes by value, so erasing leaves the caller's copy whole and keeps the order. Its
// pointers must not be null.
LevelList LevelDataVXLCollection::GetAllBattleModeLevels(LevelList allLevels) {
  std::erase_if(allLevels,
                [](auto* level) { return level->GetGameplayMode() != GameplayMode::BattleMode; });
  return allLevels;
}

// Only StoryMode is dropped, so a level whose Mode is unreadable stays in this list but not in the
// battle list.
LevelList LevelDataVXLCollection::GetAllExcludeWeekModeLevels(LevelList allLevels) {
  std::erase_if(allLevels,
                [](auto* level) { return level->GetGameplayMode() == GameplayMode::StoryMode; });
  return allLevels;
}

LevelList LevelDataVXLCollection::GetAllPvPLevels(LevelList allLevels) {
  std::erase_if(allLevels, [](auto* level) { return !level->IsAllowedInPvP; });
  return allLevels;
}

}  // namespace lumo
