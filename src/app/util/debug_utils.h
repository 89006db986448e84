// Debug logging: the MyUtils family that writes only in a debug build, or when forced.
#pragma once

#include <string_view>

namespace lumo {

struct DebugUtils {
  static inline bool isDebugBuild = false;

  static void debug(std::string_view message, bool force = false);
  static void debugWarning(std::string_view message, bool force = false);
  static void debugError(std::string_view message, bool force = false);
};

}  // namespace lumo
