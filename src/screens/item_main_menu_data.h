// One row of the main menu's list: what kind of row it is, and the level a card row shows.
#pragma once

namespace lumo {

struct LevelDataVXLData;

enum class MenuItemType { LevelItemVXLData, LevelItemSearch, OtherItem };

struct ItemMainMenuData {
  MenuItemType type = MenuItemType::OtherItem;
  /// Null for the header rows.
  const LevelDataVXLData* itemsTypeVXLData = nullptr;
};

}  // namespace lumo
