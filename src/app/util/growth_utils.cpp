/*
 * Turns clock readings into whole Unix seconds, computes growth rewards and makes random choices.
 * The current time takes the same path as a given date, so it writes the same debug lines. Gold
 * and experience share one harvest formula and differ only in the share they take of it. The
 * random helpers draw from the engine's generator.
 */
#include "app/util/growth_utils.h"

#include <cmath>
#include <numeric>

#include "app/util/debug_utils.h"
#include "engine/core/date_time.h"
#include "engine/core/random.h"

namespace lumo {

int64_t UnixTimeUtils::ConvertToUnixTimestamp(std::chrono::system_clock::time_point date) {
  // Floor rounds toward the past, so half a second before 1970 gives -1, where a plain cast would
  // give 0.
  const auto diff = std::chrono::floor<std::chrono::seconds>(date.time_since_epoch()).count();
  DebugUtils::debug("origin 1970-01-01 00:00:00Z");
  DebugUtils::debug(fmt::format("date.ToUniversalTime() {}", diff));
  DebugUtils::debug(fmt::format("diff {}", diff));
  return diff;
}

// The device's clock as the game reads it, so that a clock set for a test is followed here too.
int64_t UnixTimeUtils::GetTimeNow() {
  const std::chrono::duration<double> sinceEpoch(DateTime::Now().UnixSeconds());
  return ConvertToUnixTimestamp(std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(sinceEpoch)));
}

float GrowthUtils::levelGold(int64_t gold) {
  if (gold <= 0) return 1;
  // The length of the decimal text counts the digits: 1234 has 4, which gives 1 + 0.4 * 3 = 2.2.
  const auto digits = static_cast<int>(std::to_string(gold).size());
  return 1 + 0.4f * static_cast<float>(digits - 1);
}

namespace {
int64_t Harvest(int level, int64_t seconds, double share) {
  // Integer division drops the part minute, so 119 seconds count as 1 minute.
  const double m = static_cast<double>(std::max<int64_t>(seconds / 60, 1));
  // The second term adds to growths under an hour and takes away from longer ones, being zero at
  // 60 minutes. Level 20 for 3600 seconds at a share of 0.35 gives 1.4 * 60 = 84, then 29.4, and
  // adding 0.5 before the floor rounds it to 29.
  return static_cast<int64_t>(
      std::floor(((level / 100.0 + 1.2) * m + (60 / m - 1) * 15) * share + 0.5));
}
}  // namespace

int64_t GrowthUtils::GetHarvestGainGold(int level, int64_t seconds) {
  return Harvest(level, seconds, 0.35);
}

int64_t GrowthUtils::GetHarvestGainExp(int level, int64_t seconds) {
  return Harvest(level, seconds, 0.6);
}

int RandomUtils::RandomIndexWithArrayRate(const std::vector<int>& rates) {
  const int64_t sum = std::accumulate(rates.begin(), rates.end(), int64_t{0});
  if (sum <= 0) return 0;
  // The draw runs from 1 to the sum inclusive. With rates {1, 3}, a 1 picks index 0 and 2 to 4
  // pick index 1; starting at 1 keeps a leading rate of 0 from being picked.
  const int64_t drawn = Random::Range(1, static_cast<int>(sum) + 1);
  int64_t running = 0;
  for (size_t i = 0; i < rates.size(); ++i) {
    running += rates[i];
    if (running >= drawn) return static_cast<int>(i);
  }
  return 0;
}

std::vector<int> RandomUtils::RandomIndexArray(int n) {
  std::vector<int> left(std::max(n, 0));
  std::iota(left.begin(), left.end(), 0);
  std::vector<int> order;
  while (!left.empty()) {
    // Each pick is removed from `left`, so no index comes up twice. A negative `n` starts with an
    // empty list and returns one.
    const int pick = Random::Range(0, static_cast<int>(left.size()));
    order.push_back(left[pick]);
    left.erase(left.begin() + pick);
  }
  return order;
}

}  // namespace lumo
