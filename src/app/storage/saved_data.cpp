/*
 * Adjusts the coin balance and searches the inventory record's id lists, one linear scan per
 * question.
 */
#include "app/storage/saved_data.h"

#include <algorithm>
#include <climits>

#include "app/util/list_extensions.h"

namespace lumo::SavedData {

void GenericData::AddCoin(int change) {
  // Summed in 64 bits, so a large gain stops at INT_MAX instead of overflowing; 30 coins with a
  // change of -50 give 0.
  coin = static_cast<int>(std::clamp<int64_t>(int64_t{coin} + change, 0, INT_MAX));
  if (onCoinChanged) onCoinChanged(coin);
}

bool InventoryData::IsInventoryItemUnlocked(const std::string& id) const {
  return IListExtensions::Contains(unlockedItem, id);
}

bool InventoryData::IsInventoryItemDoneProgression(const std::string& id) const {
  return IListExtensions::Contains(doneProgressionItem, id);
}

}  // namespace lumo::SavedData
