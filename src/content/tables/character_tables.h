// Where each character's template and animation are found.
#pragma once

#include "content/content_ids.h"
#include "content/csv_table.h"

namespace lumo {

struct LocalCharDataData {
  Characters ID = Characters::BF;
  /// The built-in resource that holds the character's template.
  std::string AssetName;

  auto Columns() { return std::tie(ID, AssetName); }
};

class LocalCharDataCollection : public CsvTable<LocalCharDataCollection, LocalCharDataData> {
 public:
  /// Empty for a character that is not built in.
  std::string GetTemplateName(std::string_view charid) const {
    const LocalCharDataData* found = Find(&LocalCharDataData::ID, ParseEnum<Characters>(charid));
    return found ? found->AssetName : "";
  }
};

struct CharacterDataData {
  std::string CharacterID;
  std::string LinkAnim;

  auto Columns() { return std::tie(CharacterID, LinkAnim); }
};

class CharacterDataCollection : public CsvTable<CharacterDataCollection, CharacterDataData> {
 public:
  /// Empty when no record matches.
  std::string GetCharacterAssetBundleKey(std::string_view id) const {
    const CharacterDataData* found = Find(&CharacterDataData::CharacterID, id);
    return found ? found->LinkAnim : "";
  }
};

}  // namespace lumo
