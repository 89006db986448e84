// The songs: their titles, and where their audio and charts are.
#pragma once

#include "content/csv_table.h"

namespace lumo {

LUMO_NAMED_ENUM(SongDataType, VXLOriginal, VXLMods, FanMods, MashupMods)

struct SongDataVXLData {
  int SongDataID = 0;
  std::string SongName;
  std::string SongType;
  std::string Singer;
  /// Remote configuration may hide the song in some versions of the game.
  bool CheckLicense = false;
  // Each link is a web URL, or a path under the streaming folder.
  std::string LinkMp3;
  std::string LinkJson;
  int BPM = 0;
  /// A cached copy older than this is fetched again.
  int Version = 0;

  SongDataType GetSongDataType() const {
    return ParseEnum<SongDataType>(SongType).value_or(SongDataType::VXLOriginal);
  }

  auto Columns() {
    return std::tie(SongDataID, SongName, SongType, Singer, CheckLicense, LinkMp3, LinkJson, BPM,
                    Version);
  }
};

class SongDataVXLCollection : public CsvTable<SongDataVXLCollection, SongDataVXLData> {
 public:
  /// Falls back to the first song.
  const SongDataVXLData& GetSongDataBySongDataID(int i_songDataID) const {
    const SongDataVXLData* found = Find(&SongDataVXLData::SongDataID, i_songDataID);
    return found ? *found : First();
  }
  /// Despite its name it takes a level's SongDataID. Empty when no song has it.
  std::string GetSongNameByLevelDataID(int i_levelDataID) const {
    const SongDataVXLData* found = Find(&SongDataVXLData::SongDataID, i_levelDataID);
    return found ? found->SongName : "";
  }
  const SongDataVXLData& GetTutorialSong() const { return First(); }
};

}  // namespace lumo
