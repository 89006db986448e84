/*
 * Fills a list from its last place by repeated division by ten, so 405 gives 4, 0, 5.
 */
#include "app/util/static_helper.h"

#include <string>

namespace lumo {

std::vector<int> StaticHelper::GetDigits(int source) {
  std::vector<int> digits(std::to_string(source).size());
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit, source /= 10) {
    *digit = source % 10;
  }
  return digits;
}

}  // namespace lumo
