// Finds the classes of the data tables by name.
#pragma once

#include <string_view>
#include <typeinfo>

namespace lumo {

struct Types {
  /// Null for a name that is no table and no table's record.
  static const std::type_info* GetType(std::string_view typeName);
};

}  // namespace lumo
