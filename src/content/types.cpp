/*
 * Looks up the type_info of a data table or of its record by name, through one fixed list of
 * tables expanded at compile time.
 */
#include "content/types.h"

#include "content/tables/battle_tables.h"
#include "content/tables/character_tables.h"
#include "content/tables/level_table.h"
#include "content/tables/reward_tables.h"
#include "content/tables/skin_table.h"
#include "content/tables/song_data_table.h"
#include "content/tables/song_table.h"
#include "content/tables/tab_table.h"
#include "engine/core/text.h"

namespace lumo {

namespace {

// Each Table must name its row type as Record, since the list holds both.
template <class... Table>
const std::type_info* FindAmong(std::string_view name) {
  // The tables come before the records, so a table wins should a record share its name.
  for (const std::type_info* type : {&typeid(Table)..., &typeid(typename Table::Record)...}) {
    if (text::TypeName(*type) == name) return type;
  }
  return nullptr;
}

}  // namespace

// A new table can be found by name only once it is listed here; its record then comes with it.
const std::type_info* Types::GetType(std::string_view typeName) {
  return FindAmong<BotNameDataCollection, CharacterDataCollection, DailyRewardDataCollection,
                   LevelDataVXLCollection, LocalCharDataCollection, LuckyWheelDataCollection,
                   PvPEnemyDataCollection, SkinDataCollection, SongDataCollection,
                   SongDataVXLCollection, TabDataCollection>(typeName);
}

}  // namespace lumo
