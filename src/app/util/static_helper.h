// Splits numbers into digits.
#pragma once

#include <vector>

#include "engine/object/component.h"

namespace lumo {

class StaticHelper : public Component {
 public:
  /// Most significant first. The sign of a negative number gives a 0, and its digits are negative.
  static std::vector<int> GetDigits(int source);
};

}  // namespace lumo
