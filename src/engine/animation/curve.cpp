/*
 * Sorts keys by time and blends between the two around the time asked for.
 */
#include "engine/animation/curve.h"

#include "engine/core/math.h"

namespace lumo {

Curve::Curve(std::vector<Key> keys) : m_keys(std::move(keys)) {
  // Stable, so that keys sharing a time keep their given order and make a jump to the last of
  // them.
  std::ranges::stable_sort(m_keys, {}, &Key::time);
}

float Curve::Evaluate(float time) const {
  if (m_keys.empty()) return 0;
  // The next key is strictly later than `time`, so the division below is never by zero.
  const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
  if (next == m_keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == m_keys.end()) return last.value;
  const float t = (time - last.time) / (next->time - last.time);
  return Lerp(last.value, next->value, lumo::Evaluate(next->ease, t));
}

}  // namespace lumo
