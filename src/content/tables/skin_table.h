// The skins of the shop.
#pragma once

#include "content/content_ids.h"
#include "content/csv_table.h"
#include "content/unlock_type.h"

namespace lumo {

struct SkinDataData {
  std::string SkinType;
  /// A member of Characters, or of Arrows.
  std::string SkinID;
  std::string DefaultUnlockType;
  int CoinToUnlock = 0;
  int AdsCountToUnlock = 0;

  UnlockType GetUnlockType() const;
  TypeOfSkin GetSkinType() const;

  auto Columns() {
    return std::tie(SkinType, SkinID, DefaultUnlockType, CoinToUnlock, AdsCountToUnlock);
  }
};

class SkinDataCollection : public CsvTable<SkinDataCollection, SkinDataData> {
 public:
  std::vector<const SkinDataData*> GetAllBFSkinsData() const;
  std::vector<std::string> GetAllBFSkinsID() const;
};

}  // namespace lumo
