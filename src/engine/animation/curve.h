// A value over time, through keys.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/animation/ease.h"

namespace lumo {

struct Key {
  float time = 0;
  float value = 0;
  /// How the value arrives here from the key before.
  Ease ease = Ease::Linear;
};

class Curve {
 public:
  Curve() = default;
  Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys)) {}
  explicit Curve(std::vector<Key> keys);

  /// In order of time.
  const std::vector<Key>& Keys() const { return m_keys; }
  /// Holds the first and last values outside the keys; 0 without keys.
  float Evaluate(float time) const;

 private:
  std::vector<Key> m_keys;
};

}  // namespace lumo
