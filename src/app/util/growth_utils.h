// Unix time, growth formulas and weighted random choice: the MyUtils families for rewards.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

namespace lumo {

struct UnixTimeUtils {
  /// Whole seconds since 1970-01-01 00:00 UTC.
  static int64_t ConvertToUnixTimestamp(std::chrono::system_clock::time_point date);
  static int64_t GetTimeNow();
};

struct GrowthUtils {
  /// 1, and 0.4 more for every decimal digit after the first.
  static float levelGold(int64_t gold);
  /// What a harvest of `seconds` pays at `level`. A growth under a minute pays as one of a
  /// minute, since the formula divides by the minutes.
  static int64_t GetHarvestGainGold(int level, int64_t seconds);
  static int64_t GetHarvestGainExp(int level, int64_t seconds);
};

struct RandomUtils {
  /// An index drawn with chances in proportion to `rates`; 0 when they sum to 0.
  static int RandomIndexWithArrayRate(const std::vector<int>& rates);
  /// A random order of 0 to n - 1.
  static std::vector<int> RandomIndexArray(int n);
};

}  // namespace lumo
