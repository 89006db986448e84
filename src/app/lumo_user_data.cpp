/*
 * Implements the coin balance, the id lists that serve as yes-or-no flags, and the skin entries.
 * An id's presence in a list means yes, and nothing here takes one out again.
 */
#include "app/lumo_user_data.h"

#include "app/util/list_extensions.h"
#include "content/tables/level_table.h"

namespace lumo {

using IListExtensions::AddOnce;
using IListExtensions::Contains;

void LumoUserData::AddCoin(int64_t amount) {
  // Saturates instead of wrapping: a balance 2 below INT64_MAX plus 5 ends at INT64_MAX. The sign
  // of the amount tells which end was passed.
  if (__builtin_add_overflow(coin, amount, &coin)) coin = amount > 0 ? INT64_MAX : INT64_MIN;
}

void LumoUserData::SetSongDownLoadedFirstInGame(int songId) {
  AddOnce(m_SongDownLoadedFirstInGame, songId);
}

bool LumoUserData::IsPlayedLevel(const LevelDataVXLData& level) const {
  return Contains(m_playedLevels, level.LevelDataID);
}

void LumoUserData::SetPlayedLevel(const LevelDataVXLData& level) {
  AddOnce(m_playedLevels, level.LevelDataID);
}

bool LumoUserData::IsFreeLevel(const LevelDataVXLData& level) const {
  return Contains(m_FreeLevels, level.LevelDataID);
}

void LumoUserData::SetFreeLevel(const LevelDataVXLData& level) {
  AddOnce(m_FreeLevels, level.LevelDataID);
}

bool LumoUserData::IsFreeSkin(const std::string& skinId) const {
  return Contains(m_FreeSkins, skinId);
}

void LumoUserData::SetFreeSkin(const std::string& skinId) { AddOnce(m_FreeSkins, skinId); }

LumoUserData::SkinData* LumoUserData::GetSkinData(const std::string& skinId) {
  const auto found = allSkinDatas.find(skinId);
  return found == allSkinDatas.end() ? nullptr : &found->second;
}

LumoUserData::SkinData& LumoUserData::SetSkinData(const std::string& skinId, const SkinData& data) {
  // Replaces the whole entry, AdsWatched included, or creates it if the skin has none.
  return allSkinDatas[skinId] = data;
}

}  // namespace lumo
