// The playable levels: each a song with its stage, characters, speeds and rewards.
#pragma once

#include "content/csv_table.h"
#include "content/unlock_type.h"

namespace lumo {

struct SongDataVXLData;

LUMO_NAMED_ENUM(GameplayMode, None, StoryMode, FreeMode, BattleMode)
LUMO_NAMED_ENUM(DifficultyType, None, Easy, Normal, Hard)
LUMO_NAMED_ENUM(TagType, None, New, Hot)
LUMO_NAMED_ENUM(AvatarType, None, Player, Enemy)

struct LevelDataVXLData {
  int LevelDataID = 0;
  int SongDataID = 0;
  int DefaultDifficulty = 0;
  std::string DefaultUnlockType;
  int CoinToUnlock = 0;
  std::string Category;
  std::string Tag;
  /// The level is listed under every tab whose id occurs in this.
  std::string Tab;
  float SpeedEasy = 0, SpeedNormal = 0, SpeedHard = 0;
  int64_t MoneyEarnedEasy = 0, MoneyEarnedNormal = 0, MoneyEarnedHard = 0;
  std::string Week;
  std::string Mode;
  std::string BackgroundId;
  std::string EnemyId, PlayerId, MidId;
  bool IsAllowedInPvP = false;
  /// Which character the song card shows.
  std::string Avatar;

  GameplayMode GetGameplayMode() const;
  TagType GetTag() const;
  UnlockType GetUnlockType() const;
  AvatarType GetAvatarType() const;
  DifficultyType GetDifficulty() const;
  float GetLevelSpeedData(DifficultyType difficulty) const;
  int64_t GetLevelMoneyEarnedData(DifficultyType difficulty) const;
  /// From the table manager's song table.
  const SongDataVXLData& GetSongData() const;

  auto Columns() {
    return std::tie(LevelDataID, SongDataID, DefaultDifficulty, DefaultUnlockType, CoinToUnlock,
                    Category, Tag, Tab, SpeedEasy, SpeedNormal, SpeedHard, MoneyEarnedEasy,
                    MoneyEarnedNormal, MoneyEarnedHard, Week, Mode, BackgroundId, EnemyId, PlayerId,
                    MidId, IsAllowedInPvP, Avatar);
  }
};

using LevelList = std::vector<const LevelDataVXLData*>;

class LevelDataVXLCollection : public CsvTable<LevelDataVXLCollection, LevelDataVXLData> {
 public:
  static constexpr int kTutorialLevelId = 1001;

  /// Falls back to the first level.
  const LevelDataVXLData& GetLevelDataByLevelDataID(int levelDataID) const;
  const LevelDataVXLData& GetTutorialLevel() const;

  // These draw from the level manager's catalogue, which may hide some of the table's levels.
  static LevelList GetAllBattleModeLevels(LevelList allLevels);
  static LevelList GetAllExcludeWeekModeLevels(LevelList allLevels);
  static LevelList GetAllPvPLevels(LevelList allLevels);
};

}  // namespace lumo
