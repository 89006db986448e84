/*
 * Deals the opponent's judgements from a bag filled in advance, and counts both sides' judgements
 * to give them as percentages. SetupPvPLevel has to run first for each song, as it takes the note
 * totals, clears the counters and fills the bag. Drawing a tier does not count it: that happens
 * only through UpdateNoteConut.
 */
#include "gameplay/tr_pvp_manager.h"

#include <fmt/format.h>

#include "content/chart/level_data.h"
#include "content/config_manager.h"
#include "content/tables/battle_tables.h"
#include "engine/core/random.h"

namespace lumo {
namespace {

/// A share of `whole`, drawn between two percentages and rounded down.
int DrawShare(PvPEnemyRates::Range range, int whole) {
  // The + 1 lets the upper percentage be drawn too, as the range leaves out its end. A draw of 45
  // from 70 notes gives 31.5, so 31.
  const int percent =
      Random::Range(std::clamp(range.min, 0, 100), std::clamp(range.max, 0, 100) + 1);
  return static_cast<int>(percent / 100.0f * whole);
}

}  // namespace

void TR_PvPManager::SetupPvPLevel(const LevelData& chart) {
  m_totalPlayerNotes = chart.totalPlayerNotes;
  m_totalEnemyNotes = chart.totalEnemyNotes;
  m_totalPlayerSick = m_totalPlayerGood = m_totalPlayerBad = m_totalPlayerShit = 0;
  m_totalEnemySick = m_totalEnemyGood = m_totalEnemyBad = m_totalEnemyShit = 0;
  FillBag();
}

void TR_PvPManager::FillBag() {
  const PvPEnemyRates rates =
      ConfigManager::Require<PvPEnemyDataCollection>().GetPvPEnemyDataByRank(Ranking::III);
  m_successNoteCount = DrawShare(rates.success, m_totalEnemyNotes);
  m_missNoteCount = m_totalEnemyNotes - m_successNoteCount;
  m_sickNoteCount = DrawShare(rates.sick, m_successNoteCount);
  m_goodNoteCount = DrawShare(rates.good, m_sickNoteCount);
  m_badNoteCount = m_successNoteCount - m_sickNoteCount - m_goodNoteCount;

  m_scoreList.assign(m_sickNoteCount, ScoreTier::SICK);
  m_scoreList.insert(m_scoreList.end(), m_goodNoteCount, ScoreTier::GOOD);
  m_scoreList.insert(m_scoreList.end(), std::max(0, m_badNoteCount), ScoreTier::BAD);
  m_scoreList.insert(m_scoreList.end(), m_missNoteCount, ScoreTier::SHIT);
}

ScoreTier TR_PvPManager::SetScoreTierForEnemyNote() {
  // An empty bag, as before the setup or after the last draw, yields SICK.
  if (m_scoreList.empty()) return ScoreTier::SICK;
  ScoreTier& drawn = m_scoreList[Random::Range(0, static_cast<int>(m_scoreList.size()))];
  // The last entry fills the place of the drawn one, so nothing has to be shifted; the bag's order
  // does not matter to a random draw.
  const ScoreTier tier = std::exchange(drawn, m_scoreList.back());
  m_scoreList.pop_back();
  return tier;
}

int* TR_PvPManager::Counter(NoteType side, ScoreTier tier) {
  const bool player = side == NoteType::Player;
  if (!player && side != NoteType::Enemy) return nullptr;
  switch (tier) {
    case ScoreTier::SICK:
      return player ? &m_totalPlayerSick : &m_totalEnemySick;
    case ScoreTier::GOOD:
      return player ? &m_totalPlayerGood : &m_totalEnemyGood;
    case ScoreTier::BAD:
      return player ? &m_totalPlayerBad : &m_totalEnemyBad;
    case ScoreTier::SHIT:
      return player ? &m_totalPlayerShit : &m_totalEnemyShit;
    default:
      return nullptr;
  }
}

void TR_PvPManager::UpdateNoteConut(NoteType side, ScoreTier tier) {
  if (int* counter = Counter(side, tier)) ++*counter;
}

std::string TR_PvPManager::GetNoteCountPercentage(NoteType side, ScoreTier tier) {
  const int* counter = Counter(side, tier);
  // An unknown side or tier gives back the last text made.
  if (!counter) return m_scorePercentage;
  // The counter points at the field written here, so the division below sees the new value: 200
  // notes with 120, 40 and 10 hits leave 30, shown as 15%.
  if (side == NoteType::Player && tier == ScoreTier::SHIT) {
    // Whatever the player did not hit is a miss, judged or not.
    m_totalPlayerShit =
        m_totalPlayerNotes - m_totalPlayerSick - m_totalPlayerGood - m_totalPlayerBad;
  }
  const int total = side == NoteType::Player ? m_totalPlayerNotes : m_totalEnemyNotes;
  const float share = total > 0 ? static_cast<float>(*counter) / total : 0;
  return m_scorePercentage = GetPercentageValue(share * 100);
}

std::string TR_PvPManager::GetPercentageValue(float percent) {
  // 33.33 has three tenths and becomes 33.3%, while 50.02 rounds to none and becomes 50%.
  const bool hasTenths = RoundToInt(std::fmod(percent, 1.0f) * 10) != 0;
  return fmt::format("{:.{}f}%", percent, hasTenths ? 1 : 0);
}

}  // namespace lumo
