/*
 * Finds the bot's rates for a rank by matching the rank's text and splitting each rate's text into
 * two numbers.
 */
#include "content/tables/battle_tables.h"

namespace lumo {

namespace {

// "40-60" gives 40 and 60, and "40-x" gives 40 and 0, as each end is parsed separately.
PvPEnemyRates::Range ParseRange(std::string_view range) {
  const std::vector<std::string_view> ends = text::Split(range, '-');
  const int min = text::Parse<int>(ends[0]).value_or(0);
  return {min, ends.size() > 1 ? text::Parse<int>(ends[1]).value_or(0) : min};
}

}  // namespace

Ranking PvPEnemyDataData::GetRank() const {
  // The match is exact, so "iii" gives UNKNOWN.
  if (Rank == "III") return Ranking::III;
  if (Rank == "II") return Ranking::II;
  return Rank == "I" ? Ranking::I : Ranking::UNKNOWN;
}

PvPEnemyRates PvPEnemyDataCollection::GetPvPEnemyDataByRank(Ranking i_ranking) const {
  PvPEnemyRates rates;
  for (const PvPEnemyDataData& enemy : *this) {
    if (enemy.GetRank() != i_ranking) continue;
    rates = {ParseRange(enemy.SuccessRate), ParseRange(enemy.SickRate), ParseRange(enemy.GoodRate)};
  }
  return rates;
}

}  // namespace lumo
