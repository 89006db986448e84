/*
 * Derives a song's genre remainder and difficulty name from its columns, and looks up titles by
 * id.
 */
#include "content/tables/song_data_table.h"

namespace lumo {

bool SongDataData::IsOthers() const {
  return !(IsPop() || IsEDM() || IsHipHop() || IsRnB() || IsBlue() || IsElectro() || IsTrap() ||
           IsHouse() || IsRock() || IsClassic() || IsAcoustic());
}

std::string_view SongDataData::GetDifficultyString() const {
  constexpr std::string_view kNames[] = {"easy", "medium", "hard"};
  // The range is tested before the index is used: 1 gives kNames[0], "easy", while 0 or 4 gives
  // "none".
  return Difficulty >= 1 && Difficulty <= 3 ? kNames[Difficulty - 1] : "none";
}

std::string SongDataCollection::GetSongNameByID(int64_t id) const {
  const SongDataData* song = GetSongDataByID(id);
  return song ? song->songName : "";
}

}  // namespace lumo
