/*
 * Loads and saves the five player records, with one fold expression over their types for each
 * direction.
 */
#include "app/storage/user_data.h"

namespace lumo {

namespace {

// An empty slot borrows a default record for its key, so every slot is set afterwards.
template <class... T>
void Load(std::optional<T>&... records) {
  ((records = records.value_or(T()).template LoadData<T>()), ...);
}

template <class... T>
void Save(const std::optional<T>&... records) {
  ((records ? records->template SaveData<T>() : void()), ...);
}

}  // namespace

void UserData::LoadData() {
  Load(genericData, sessionData, upgradeData, inventoryData, settingData);
}

void UserData::SaveData() const {
  Save(genericData, sessionData, upgradeData, inventoryData, settingData);
}

}  // namespace lumo
