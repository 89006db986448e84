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

// Run by run, a name whose runs all match the start of the other's comes first. Names whose runs
// all match, such as "a1" and "a01", differ only in leading zeros, and the shorter comes first;
// their text settles the rest, so that no two names are equal unless they are the same.
int AlphanumComparatorFast::Compare(std::optional<std::string_view> left,
                                    std::optional<std::string_view> right) {
  if (!left || !right) return 0;
  const std::string_view leftName = FileName(*left), rightName = FileName(*right);
  std::string_view first = leftName, second = rightName;
  while (!first.empty() && !second.empty()) {
    const std::string_view a = TakeRun(first), b = TakeRun(second);
    const int order = IsDigit(a[0]) && IsDigit(b[0]) ? CompareNumbers(a, b) : CompareWords(a, b);
    if (order != 0) return order;
  }
  if (first.empty() != second.empty()) return first.empty() ? -1 : 1;
  if (leftName.size() != rightName.size()) return leftName.size() < rightName.size() ? -1 : 1;
  return leftName.compare(rightName);
}

}  // namespace lumo
