// The older, wider song table, which the content tool and the sound-effect loader read.
#pragma once

#include "content/csv_table.h"

namespace lumo {

struct SongDataData {
  int64_t ID = 0, qrdID = 0;
  std::string songName, linkMidi, linkMP3, linkConfig, linkVisualConfig;
  int unlockType = 0, coinToUnlock = 0, nextSongID = 0, version = 0, realDifficulty = 0;
  std::string singer;
  /// The sound-effect archive: a web URL, or a path under the streaming folder.
  std::string SFXGroup;
  std::string genre, themeVisual, themeNoVisual;
  int Difficulty = 0, SpeedMC = 0;
  std::string qrd_id_v3, QRDv3_url, songcardID;
  bool isShowDotSuggest = false;

  bool IsPop() const { return HasGenre("pop"); }
  bool IsEDM() const { return HasGenre("edm"); }
  bool IsHipHop() const { return HasGenre("hiphop"); }
  bool IsRnB() const { return HasGenre("rnb"); }
  bool IsBlue() const { return HasGenre("blue"); }
  bool IsElectro() const { return HasGenre("electro"); }
  bool IsTrap() const { return HasGenre("trap"); }
  bool IsHouse() const { return HasGenre("house"); }
  bool IsRock() const { return HasGenre("rock"); }
  bool IsClassic() const { return HasGenre("classic"); }
  bool IsAcoustic() const { return HasGenre("acoustic"); }
  bool IsMonsterCat() const { return HasGenre("monstercat"); }
  /// None of the genres above, the last one aside.
  bool IsOthers() const;
  std::string_view GetDifficultyString() const;

  auto Columns() {
    return std::tie(ID, qrdID, songName, linkMidi, linkMP3, linkConfig, linkVisualConfig,
                    unlockType, coinToUnlock, nextSongID, version, realDifficulty, singer, SFXGroup,
                    genre, themeVisual, themeNoVisual, Difficulty, SpeedMC, qrd_id_v3, QRDv3_url,
                    songcardID);
  }

 private:
  bool HasGenre(std::string_view name) const { return text::Contains(text::Lower(genre), name); }
};

class SongDataCollection : public CsvTable<SongDataCollection, SongDataData> {
 public:
  /// Empty when no song has that id.
  std::string GetSongNameByID(int64_t id) const;
  const SongDataData* GetSongDataByID(int64_t id) const { return Find(&SongDataData::ID, id); }
  const SongDataData* GetSongFirstSongData() const { return (*this)[0]; }
};

}  // namespace lumo
