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
  const int percent =
      Random::Range(std::clamp(range.min, 0, 100), std::clamp(range.max, 0, 100) + 1);
  return static_cast<int>(percent / 100.0f * whole);
}

}  // namespace

void TR_PvPManager::SetupPvPLevel(const LevelData& chart) {
  m_player = {chart.totalPlayerNotes};
  m_enemy = {chart.totalEnemyNotes};
  FillBag();
}

void TR_PvPManager::FillBag() {
  const PvPEnemyRates rates =
      ConfigManager::Require<PvPEnemyDataCollection>().GetPvPEnemyDataByRank(Ranking::III);
  const int success = DrawShare(rates.success, m_enemy.totalNotes);
  const int sick = DrawShare(rates.sick, success);
  const int good = DrawShare(rates.good, sick);

  m_scoreList.assign(sick, ScoreTier::SICK);
  m_scoreList.insert(m_scoreList.end(), good, ScoreTier::GOOD);
  m_scoreList.insert(m_scoreList.end(), std::max(0, success - sick - good), ScoreTier::BAD);
  m_scoreList.insert(m_scoreList.end(), m_enemy.totalNotes - success, ScoreTier::SHIT);
}

ScoreTier TR_PvPManager::SetScoreTierForEnemyNote() {
  if (m_scoreList.empty()) return ScoreTier::SICK;
  ScoreTier& drawn = m_scoreList[Random::Range(0, static_cast<int>(m_scoreList.size()))];
  const ScoreTier tier = std::exchange(drawn, m_scoreList.back());
  m_scoreList.pop_back();
  return tier;
}

TR_PvPManager::Tally* TR_PvPManager::Find(NoteType side, ScoreTier tier) {
  if (tier < ScoreTier::SHIT || tier > ScoreTier::SICK) return nullptr;
  if (side == NoteType::Player) return &m_player;
  return side == NoteType::Enemy ? &m_enemy : nullptr;
}

void TR_PvPManager::UpdateNoteConut(NoteType side, ScoreTier tier) {
  if (Tally* tally = Find(side, tier)) ++(*tally)[tier];
}

std::string TR_PvPManager::GetNoteCountPercentage(NoteType side, ScoreTier tier) {
  Tally* tally = Find(side, tier);
  if (!tally) return m_scorePercentage;
  if (tally == &m_player && tier == ScoreTier::SHIT) {
    // Whatever the player did not hit is a miss, judged or not.
    m_player[tier] = m_player.totalNotes - m_player[ScoreTier::SICK] - m_player[ScoreTier::GOOD] -
                     m_player[ScoreTier::BAD];
  }
  const float share =
      tally->totalNotes > 0 ? static_cast<float>((*tally)[tier]) / tally->totalNotes : 0;
  return m_scorePercentage = GetPercentageValue(share * 100);
}

std::string TR_PvPManager::GetPercentageValue(float percent) {
  const bool hasTenths = RoundToInt(std::fmod(percent, 1.0f) * 10) != 0;
  return fmt::format("{:.{}f}%", percent, hasTenths ? 1 : 0);
}

}  // namespace lumo
