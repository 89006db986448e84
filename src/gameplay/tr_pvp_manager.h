// The battle bot, whose skill is drawn once a song, and the count of both sides' judgements.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/singleton_mono.h"
#include "gameplay/play_enums.h"

namespace lumo {

class LevelData;

class TR_PvPManager : public SingletonMono<TR_PvPManager> {
 public:
  void SetupPvPLevel(const LevelData& chart);
  /// Draws one tier from the bag, without putting it back.
  ScoreTier SetScoreTierForEnemyNote();
  void UpdateNoteConut(NoteType side, ScoreTier tier);
  std::string GetNoteCountPercentage(NoteType side, ScoreTier tier);
  static std::string GetPercentageValue(float percent);

 private:
  struct Tally {
    int totalNotes = 0;
    std::array<int, static_cast<size_t>(ScoreTier::Count)> judged{};

    int& operator[](ScoreTier tier) { return judged[static_cast<size_t>(tier)]; }
  };

  /// Null unless both the side and the tier are real ones.
  Tally* Find(NoteType side, ScoreTier tier);
  void FillBag();

  Tally m_player, m_enemy;
  std::string m_scorePercentage;
  std::vector<ScoreTier> m_scoreList;
};

}  // namespace lumo
