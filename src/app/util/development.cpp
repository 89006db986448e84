/*
 * Sends a text to the log at the level that `type` selects, as long as the shared switch is on.
 */
#include "app/util/development.h"

#include "engine/core/log.h"

namespace lumo {

void Development::Log(std::string_view s, int type) {
  if (!isActiveLog) return;
  switch (type) {
    case Assert:
      return;
    case Warning:
      return lumo::Log::Warning("{}", s);
    case Message:
      return lumo::Log::Info("{}", s);
    // Error and Exception both end here, and so does a number outside the enum, since `type` is a
    // plain int.
    default:
      return lumo::Log::Error("{}", s);
  }
}

}  // namespace lumo
