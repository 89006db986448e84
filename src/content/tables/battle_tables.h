// The battle bot's names, and its strength at each rank.
#pragma once

#include "content/csv_table.h"

namespace lumo {

enum class Ranking { UNKNOWN = -1, III, II, I, Count };

struct BotNameDataData {
  std::string Name;

  auto Columns() { return std::tie(Name); }
};

class BotNameDataCollection : public CsvTable<BotNameDataCollection, BotNameDataData> {};

/// Each rate is a range of percentages, such as "40-60".
struct PvPEnemyDataData {
  std::string Rank;
  std::string SuccessRate;
  std::string SickRate;
  std::string GoodRate;

  Ranking GetRank() const;

  auto Columns() { return std::tie(Rank, SuccessRate, SickRate, GoodRate); }
};

struct PvPEnemyRates {
  struct Range {
    int min = 0, max = 0;
  };

  Range success, sick, good;
};

class PvPEnemyDataCollection : public CsvTable<PvPEnemyDataCollection, PvPEnemyDataData> {
 public:
  /// From the last record of that rank. A missing rank or a bad number gives 0, and a lone number
  /// is both ends of its range.
  PvPEnemyRates GetPvPEnemyDataByRank(Ranking i_ranking) const;
};

}  // namespace lumo
