// The engine's own analytics: named custom events. The local form writes sink "engine".
#pragma once

#include <string_view>

#include "engine/core/json.h"

namespace lumo {

class EngineAnalytics {
 public:
  /// Main thread only. Params is an object of name to number, flag or text.
  static void CustomEvent(std::string_view name, Json params);
};

}  // namespace lumo
