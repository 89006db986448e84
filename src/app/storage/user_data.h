// Holds one of each of the framework's player-data records.
#pragma once

#include <optional>

#include "app/storage/saved_data.h"
#include "engine/object/component.h"

namespace lumo {

class UserData : public Component {
 public:
  std::optional<SavedData::GenericData> genericData;
  std::optional<SavedData::SessionData> sessionData;
  std::optional<SavedData::UpgradeData> upgradeData;
  std::optional<SavedData::InventoryData> inventoryData;
  std::optional<SavedData::SettingData> settingData;

  void LoadData();
  /// Saves the records that are set.
  void SaveData() const;
};

}  // namespace lumo
