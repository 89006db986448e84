// The natural order of file names, in which "take9" comes before "take10".
#pragma once

#include <optional>
#include <string_view>

namespace lumo {

struct AlphanumComparatorFast {
  /// Negative, zero or positive. Directories are ignored, and a missing name equals any other.
  static int Compare(std::optional<std::string_view> left, std::optional<std::string_view> right);

  bool operator()(std::string_view left, std::string_view right) const {
    return Compare(left, right) < 0;
  }
};

}  // namespace lumo
