// The tables that point at pictures, templates and stage positions. The scene fills them.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "content/content_ids.h"
#include "engine/object/template.h"
#include "engine/render/sprite.h"

namespace lumo {

/// Lookups take a member's exact name, and the first record that matches wins.
template <class Record>
struct AssetTable {
  std::vector<Record> records;

 protected:
  template <class Id>
  const Record* Find(Id Record::*id, std::string_view name) const {
    const auto found = std::ranges::find_if(
        records, [&](const Record& record) { return NameOf(record.*id) == name; });
    return found == records.end() ? nullptr : &*found;
  }
  /// An empty value when there is no record.
  template <class Value>
  static Value FieldOf(const Record* record, Value Record::*field) {
    return record ? record->*field : Value{};
  }
};

struct BackgroundConfig {
  Backgrounds backgroundID{};
  SpritePtr backgroundSprite;
  /// Where the camera looks when it focuses on each character.
  Vec2 enemyPos{0}, playerPos{0}, midPos{0};
};

struct BackgroundConfigCollection : AssetTable<BackgroundConfig> {
  const BackgroundConfig* GetBackgroundByBackgroundID(std::string_view backgroundID) const;
};

struct CharacterConfig {
  Characters ID{};
  /// On the in-game display.
  Template characterIcon;
  /// On song cards and in the battle lobby.
  SpritePtr characterAvatar;
  /// The same face after a lost song.
  SpritePtr characterWorriedAvatar;
  /// In the remote catalogue.
  std::string characterAssetKey;
};

struct CharacterConfigCollection : AssetTable<CharacterConfig> {
  Template GetCharacterIcon(std::string_view id) const;
  SpritePtr GetCharacterAvatar(std::string_view id) const;
  SpritePtr GetCharacterWorriedAvatar(std::string_view id) const;
  /// BF when no record matches.
  Characters GetCharacterID(std::string_view id) const;
  std::string GetCharacterAssetKey(std::string_view id) const;
};

/// The two singers of a duet.
struct EveryoneSingsItLevelIconConfig {
  int songdataID = 0;
  SpritePtr IconLeft, IconRight;
};

/// A song without a record gets the first record's icons.
struct EveryoneSingsItLevelIconCollection : AssetTable<EveryoneSingsItLevelIconConfig> {
  SpritePtr GetIconLeft(int id) const;
  SpritePtr GetIconRight(int id) const;

 private:
  const EveryoneSingsItLevelIconConfig* ForSong(int id) const;
};

struct TabIconConfig {
  Tabs tabID{};
  SpritePtr iconTab;
};

struct IconTabDataCollection : AssetTable<TabIconConfig> {
  SpritePtr GetIconTabByTabID(std::string_view tabID) const;
};

struct SkinArrowConfig {
  Arrows arrowID{};
  /// In the shop.
  SpritePtr DisplayIcon;
  /// The receptors.
  std::vector<SpritePtr> arrowDown, arrowLeft, arrowRight, arrowUp;
  std::vector<SpritePtr> notes, tails;
};

struct SkinArrowDataCollection : AssetTable<SkinArrowConfig> {
  const SkinArrowConfig* GetSkinBySkinID(std::string_view i_skinID) const;
};

}  // namespace lumo
