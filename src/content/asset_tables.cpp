/*
 * Answers lookups in the asset tables by finding a record and copying one field out of it, or by
 * returning a pointer to the whole record. A failed search yields a null record, which FieldOf
 * turns into an empty value, so the field getters need no check of their own. Returned pointers
 * lead into the table's vector and hold only while it is unchanged.
 */
#include "content/asset_tables.h"

namespace lumo {

const BackgroundConfig* BackgroundConfigCollection::GetBackgroundByBackgroundID(
    std::string_view backgroundID) const {
  return Find(&BackgroundConfig::backgroundID, backgroundID);
}

Template CharacterConfigCollection::GetCharacterIcon(std::string_view id) const {
  return FieldOf(Find(&CharacterConfig::ID, id), &CharacterConfig::characterIcon);
}

SpritePtr CharacterConfigCollection::GetCharacterAvatar(std::string_view id) const {
  return FieldOf(Find(&CharacterConfig::ID, id), &CharacterConfig::characterAvatar);
}

SpritePtr CharacterConfigCollection::GetCharacterWorriedAvatar(std::string_view id) const {
  return FieldOf(Find(&CharacterConfig::ID, id), &CharacterConfig::characterWorriedAvatar);
}

// Turns a name into its enum member, but only for characters that have a record; the rest come
// back as the default member.
Characters CharacterConfigCollection::GetCharacterID(std::string_view id) const {
  return FieldOf(Find(&CharacterConfig::ID, id), &CharacterConfig::ID);
}

std::string CharacterConfigCollection::GetCharacterAssetKey(std::string_view id) const {
  return FieldOf(Find(&CharacterConfig::ID, id), &CharacterConfig::characterAssetKey);
}

SpritePtr EveryoneSingsItLevelIconCollection::GetIconLeft(int id) const {
  return FieldOf(ForSong(id), &EveryoneSingsItLevelIconConfig::IconLeft);
}

SpritePtr EveryoneSingsItLevelIconCollection::GetIconRight(int id) const {
  return FieldOf(ForSong(id), &EveryoneSingsItLevelIconConfig::IconRight);
}

const EveryoneSingsItLevelIconConfig* EveryoneSingsItLevelIconCollection::ForSong(int id) const {
  const auto found = std::ranges::find(records, id, &EveryoneSingsItLevelIconConfig::songdataID);
  if (found != records.end()) return &*found;
  // With records for songs 3 and 7, asking for 5 gives the record of 3. Only an empty table gives
  // null.
  return records.empty() ? nullptr : &records.front();
}

SpritePtr IconTabDataCollection::GetIconTabByTabID(std::string_view tabID) const {
  return FieldOf(Find(&TabIconConfig::tabID, tabID), &TabIconConfig::iconTab);
}

const SkinArrowConfig* SkinArrowDataCollection::GetSkinBySkinID(std::string_view i_skinID) const {
  return Find(&SkinArrowConfig::arrowID, i_skinID);
}

}  // namespace lumo
