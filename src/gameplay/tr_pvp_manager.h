// The battle bot, whose skill is drawn once a song, and the count of both sides' judgements.
#pragma once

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
  /// The counter of that side and tier; null unless both are real ones.
  int* Counter(NoteType side, ScoreTier tier);
  void FillBag();

  int m_totalPlayerNotes = 0;
  int m_totalPlayerSick = 0, m_totalPlayerGood = 0, m_totalPlayerBad = 0, m_totalPlayerShit = 0;
  int m_totalEnemyNotes = 0;
  int m_totalEnemySick = 0, m_totalEnemyGood = 0, m_totalEnemyBad = 0, m_totalEnemyShit = 0;
  std::string m_scorePercentage;
  std::vector<ScoreTier> m_scoreList;
  /// The last draw.
  int m_successNoteCount = 0, m_sickNoteCount = 0, m_goodNoteCount = 0, m_badNoteCount = 0,
      m_missNoteCount = 0;
};

}  // namespace lumo
