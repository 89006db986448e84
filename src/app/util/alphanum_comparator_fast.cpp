#include "app/util/alphanum_comparator_fast.h"

#include <algorithm>

#include "engine/core/text.h"

namespace lumo {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view FileName(std::string_view path) { return path.substr(path.rfind('/') + 1); }

/// Removes and returns the leading stretch of digits, or of other characters.
std::string_view TakeRun(std::string_view& name) {
  size_t length = 1;
  while (length < name.size() && IsDigit(name[length]) == IsDigit(name[0])) ++length;
  const std::string_view run = name.substr(0, length);
  name.remove_prefix(length);
  return run;
}

/// By length and then by text, so that no number is too long.
int CompareNumbers(std::string_view left, std::string_view right) {
  left.remove_prefix(std::min(left.find_first_not_of('0'), left.size()));
  right.remove_prefix(std::min(right.find_first_not_of('0'), right.size()));
  if (left.size() != right.size()) return left.size() < right.size() ? -1 : 1;
  return left.compare(right);
}

/// As in a dictionary: letter case only breaks ties, lower case first.
int CompareWords(std::string_view left, std::string_view right) {
  const int order = text::Lower(left).compare(text::Lower(right));
  return order != 0 ? order : right.compare(left);
}

}  // namespace

int AlphanumComparatorFast::Compare(std::optional<std::string_view> left,
                                    std::optional<std::string_view> right) {
  if (!left || !right) return 0;
  std::string_view first = FileName(*left), second = FileName(*right);
  const int lengthOrder = static_cast<int>(first.size()) - static_cast<int>(second.size());
  while (!first.empty() && !second.empty()) {
    const std::string_view a = TakeRun(first), b = TakeRun(second);
    const int order = IsDigit(a[0]) && IsDigit(b[0]) ? CompareNumbers(a, b) : CompareWords(a, b);
    if (order != 0) return order;
  }
  return lengthOrder;
}

}  // namespace lumo
