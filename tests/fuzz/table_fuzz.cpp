// Feeds bytes to every comma-separated table the game reads, as a remote table would arrive.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "content/tables/battle_tables.h"
#include "content/tables/character_tables.h"
#include "content/tables/level_table.h"
#include "content/tables/reward_tables.h"
#include "content/tables/skin_table.h"
#include "content/tables/song_data_table.h"
#include "content/tables/song_table.h"
#include "content/tables/tab_table.h"

namespace {

// The fold over the comma operator builds a fresh default table for each type, in the order
// listed, and hands each one the same text, so nothing read by one table reaches the next.
template <class... Table>
void ReadAll(std::string_view text) {
  (Table().SetDataFromText(text), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lumo;
  // No catch surrounds the reads, so an exception that escapes SetDataFromText ends the run as a
  // crash: a malformed table has to be dealt with inside the reader.
  ReadAll<LuckyWheelDataCollection, DailyRewardDataCollection, TabDataCollection,
          BotNameDataCollection, PvPEnemyDataCollection, LevelDataVXLCollection,
          SongDataVXLCollection, SongDataCollection, LocalCharDataCollection,
          CharacterDataCollection, SkinDataCollection>(
      std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
