/*
 * Reads the text columns of a skin row as enum values and gathers the BF skins. The id list is
 * built from the row list, so both keep the table's order.
 */
#include "content/tables/skin_table.h"

namespace lumo {

UnlockType SkinDataData::GetUnlockType() const {
  return ParseEnum<UnlockType>(DefaultUnlockType).value_or(UnlockType::NONE);
}

TypeOfSkin SkinDataData::GetSkinType() const {
  const std::string type = text::Lower(SkinType);
  // The first match wins: a text such as "BF_Arrow" counts as BF, not as Arrow.
  if (text::Contains(type, "bf")) return TypeOfSkin::BF;
  if (text::Contains(type, "gf")) return TypeOfSkin::GF;
  return text::Contains(type, "arrow") ? TypeOfSkin::Arrow : TypeOfSkin::NONE;
}

// The pointers lead into the table's own rows and must not outlive them.
std::vector<const SkinDataData*> SkinDataCollection::GetAllBFSkinsData() const {
  std::vector<const SkinDataData*> skins;
  for (const SkinDataData& skin : *this) {
    if (skin.GetSkinType() == TypeOfSkin::BF) skins.push_back(&skin);
  }
  return skins;
}

std::vector<std::string> SkinDataCollection::GetAllBFSkinsID() const {
  std::vector<std::string> ids;
  for (const SkinDataData* skin : GetAllBFSkinsData()) ids.push_back(skin->SkinID);
  return ids;
}

}  // namespace lumo
