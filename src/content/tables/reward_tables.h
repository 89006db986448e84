// The coins that the lucky wheel and the daily reward pay.
#pragma once

#include "content/csv_table.h"

namespace lumo {

struct LuckyWheelDataData {
  /// Counted from 1.
  int Slot = 0;
  int Amount = 0;
  /// The slot's weight in the draw, out of the sum of all.
  int Rate = 0;

  auto Columns() { return std::tie(Slot, Amount, Rate); }
};

struct DailyRewardDataData {
  int Day = 0;
  int Amount = 0;

  auto Columns() { return std::tie(Day, Amount); }
};

class LuckyWheelDataCollection : public CsvTable<LuckyWheelDataCollection, LuckyWheelDataData> {};
class DailyRewardDataCollection : public CsvTable<DailyRewardDataCollection, DailyRewardDataData> {
};

}  // namespace lumo
