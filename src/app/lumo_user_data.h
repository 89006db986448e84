// The saved player record. It never saves, validates or clamps anything itself.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/storage/pair_dictionary.h"
#include "app/storage/storage_data_base.h"
#include "content/unlock_type.h"

namespace lumo {

struct LevelDataVXLData;

/// Which of today's daily-reward claims comes next.
enum class ClaimState { ClaimedFree, ClaimedX5, AllClaimed };

// Plain fields with the values a new player starts from. They are public, so the methods below are
// conveniences and not a barrier: code that writes a field directly bypasses what they do.
struct LumoUserData : StorageDataBase {
  /// The progress towards unlocking one skin.
  struct SkinData {
    // The enum needs its namespace because the member has the same name and hides it inside this
    // struct.
    lumo::UnlockType UnlockType = lumo::UnlockType::NONE;
    int CoinToUnlock = 0;
    int AdsCountToUnlock = 0;
    int AdsWatched = 0;

    // Visited per skin, with its own keys, apart from the player's list in the outer Fields.
    void Fields(auto& field) {
      field("UnlockType", UnlockType);
      field("CoinToUnlock", CoinToUnlock);
      field("AdsCountToUnlock", AdsCountToUnlock);
      field("AdsWatched", AdsWatched);
    }
  };

  // Change it through AddCoin, which stops at the 64-bit limits; a direct sum has no such guard.
  int64_t coin = 0;
  bool vibrationOn = true;
  bool isEnableBGSound = true;
  bool isEnableSFX = true;
  bool isFirstTimePlay = true;
  /// Asks for the age confirmation at the next launch.
  bool isFirstTimeInstallGame = false;
  // Default-constructed until a spin is recorded, so readers have to cope with a time that was
  // never set.
  DateTime timeLastFreeSpin;
  int totalLevelsPlayed = 0;
  int totalDaysPlayed = 0;
  ClaimState todayClaimedState = ClaimState::ClaimedFree;
  int dayIndex = 0;
  DateTime lastLogin;
  // Holds LevelDataID values, as does the list of free levels below; the rest of a level's row is
  // not stored.
  std::vector<int> m_playedLevels;
  std::vector<int> m_FreeLevels;
  std::vector<int> m_SongDownLoadedFirstInGame;
  // Keyed by level id, like the difficulties below.
  IntDictionary m_LevelStars;
  IntDictionary m_LevelDifficulty;
  std::vector<std::string> m_FreeSkins;
  std::string currentBFSkinID = "BF";
  std::string currentGFSkinID = "GF";
  std::string currentArrowSkinID = "Arrow";
  StringDictionary m_skinAdsWatched;
  std::string playerName = "You";
  std::string enemyName = "Player";
  // A std::map keeps its entries in place, so a pointer or reference to one skin's data survives
  // the insertion of others. It ends when that entry is erased or the map is replaced.
  std::map<std::string, SkinData> allSkinDatas;

  /// A negative amount spends, and may take the balance below zero.
  void AddCoin(int64_t amount);

  void SetSongDownLoadedFirstInGame(int songId);
  // Gives out the list itself, so a change through the reference changes the record and skips the
  // AddOnce used by the setter.
  std::vector<int>& GetSongDownLoadedFirstInGame() { return m_SongDownLoadedFirstInGame; }

  int GetLevelStar(int levelId) const { return m_LevelStars.ValueOf(levelId); }
  void SetLevelStar(int levelId, int stars) { m_LevelStars.Update(levelId, stars); }
  int GetLevelDifficulty(int levelId) const { return m_LevelDifficulty.ValueOf(levelId); }
  void SetLevelDifficulty(int levelId, int value) { m_LevelDifficulty.Update(levelId, value); }

  // Looks only at the level's LevelDataID, so two rows with the same id count as the same level.
  bool IsPlayedLevel(const LevelDataVXLData& level) const;
  void SetPlayedLevel(const LevelDataVXLData& level);
  bool IsFreeLevel(const LevelDataVXLData& level) const;
  void SetFreeLevel(const LevelDataVXLData& level);
  bool IsFreeSkin(const std::string& skinId) const;
  void SetFreeSkin(const std::string& skinId);

  /// Null when there is none.
  SkinData* GetSkinData(const std::string& skinId);
  /// Returns the stored entry, for later changes.
  SkinData& SetSkinData(const std::string& skinId, const SkinData& data);

  // Must list every field that is to be stored: one that is missing here is not passed to the
  // visitor. The keys are separate from the member names, so renaming a member is harmless to old
  // records as long as its string stays.
  void Fields(auto& field) {
    field("coin", coin);
    field("vibrationOn", vibrationOn);
    field("isEnableBGSound", isEnableBGSound);
    field("isEnableSFX", isEnableSFX);
    field("isFirstTimePlay", isFirstTimePlay);
    field("isFirstTimeInstallGame", isFirstTimeInstallGame);
    field("timeLastFreeSpin", timeLastFreeSpin);
    field("totalLevelsPlayed", totalLevelsPlayed);
    field("totalDaysPlayed", totalDaysPlayed);
    field("todayClaimedState", todayClaimedState);
    field("dayIndex", dayIndex);
    field("lastLogin", lastLogin);
    field("m_playedLevels", m_playedLevels);
    field("m_FreeLevels", m_FreeLevels);
    field("m_SongDownLoadedFirstInGame", m_SongDownLoadedFirstInGame);
    field("m_LevelStars", m_LevelStars);
    field("m_LevelDifficulty", m_LevelDifficulty);
    field("m_FreeSkins", m_FreeSkins);
    field("currentBFSkinID", currentBFSkinID);
    field("currentGFSkinID", currentGFSkinID);
    field("currentArrowSkinID", currentArrowSkinID);
    field("m_skinAdsWatched", m_skinAdsWatched);
    field("playerName", playerName);
    field("enemyName", enemyName);
    field("allSkinDatas", allSkinDatas);
  }
};

}  // namespace lumo
