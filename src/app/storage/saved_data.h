// The framework's own player-data records.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/storage/storage_data_base.h"

namespace lumo::SavedData {

// The saveName set in the constructor is the preference key. If it changes, LoadData finds nothing
// under the new key and returns a default record.
struct GenericData : StorageDataBase {
  GenericData() { saveName = "framework_generic"; }

  int coin = 0;
  int Level = 0;
  int Exp = 0;
  int LevelMap = 0;
  // Not listed in Fields, so it is not stored. Assigning a loaded record over this one replaces it
  // too, so set it after loading.
  std::function<void(int)> onCoinChanged;

  /// The balance never goes below 0.
  void AddCoin(int change);

  // Pairs each stored member with its JSON name; a member left out here stays in memory only.
  void Fields(auto& field) {
    field("coin", coin);
    field("Level", Level);
    field("Exp", Exp);
    field("LevelMap", LevelMap);
  }
};

struct InventoryData : StorageDataBase {
  InventoryData() { saveName = "framework_inventory"; }

  // Ids in the order they were added; the lookups compare whole strings.
  std::vector<std::string> unlockedItem;
  std::vector<std::string> doneProgressionItem;
  int currentProgressionIndex = 0;
  float currentProgressionPercent = 0;
  std::string currentGunID;

  bool IsInventoryItemUnlocked(const std::string& id) const;
  bool IsInventoryItemDoneProgression(const std::string& id) const;
  // Appends without looking for the id first: unlocking one id twice stores it twice, and the
  // lookup still answers true.
  void UnlockItem(const std::string& id) { unlockedItem.push_back(id); }
  void DoneProgression(const std::string& id) { doneProgressionItem.push_back(id); }

  void Fields(auto& field) {
    field("unlockedItem", unlockedItem);
    field("doneProgressionItem", doneProgressionItem);
    field("currentProgressionIndex", currentProgressionIndex);
    field("currentProgressionPercent", currentProgressionPercent);
    field("currentGunID", currentGunID);
  }
};

// Only carries the counters between runs; nothing in the record advances them, so its user must
// change them and then save.
struct SessionData : StorageDataBase {
  SessionData() { saveName = "framework_session"; }

  bool isFirstLaunch = false;
  int sessionCount = 0;
  int AppOpenCount = 0;
  int AppOpenInDayCount = 0;
  int LastAppOpenDay = 0;
  bool CanShowUpgradeUI = false;

  void Fields(auto& field) {
    field("isFirstLaunch", isFirstLaunch);
    field("sessionCount", sessionCount);
    field("AppOpenCount", AppOpenCount);
    field("AppOpenInDayCount", AppOpenInDayCount);
    field("LastAppOpenDay", LastAppOpenDay);
    field("CanShowUpgradeUI", CanShowUpgradeUI);
  }
};

struct SettingData : StorageDataBase {
  SettingData() { saveName = "framework_setting"; }

  bool IsRemoveAds = false;
  // Sound and vibration start on, so a player without a stored record gets both.
  bool IsSoundActive = true;
  bool IsVibrationActive = true;

  void Fields(auto& field) {
    field("IsRemoveAds", IsRemoveAds);
    field("IsSoundActive", IsSoundActive);
    field("IsVibrationActive", IsVibrationActive);
  }
};

struct UpgradeData : StorageDataBase {
  UpgradeData() { saveName = "framework_upgrade"; }

  // Levels count from 1, which is also what a player without a stored record starts with.
  int LevelUpgradeCoin = 1;
  int LevelNumberStartChar = 1;
  int LevelAddDamage = 1;
  int LevelRateOfFire = 1;

  void Fields(auto& field) {
    field("LevelUpgradeCoin", LevelUpgradeCoin);
    field("LevelNumberStartChar", LevelNumberStartChar);
    field("LevelAddDamage", LevelAddDamage);
    field("LevelRateOfFire", LevelRateOfFire);
  }
};

}  // namespace lumo::SavedData
