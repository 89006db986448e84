/*
 * Writes a message to the log at one of three levels when the call is forced or the shared
 * `isDebugBuild` flag is set, and drops it otherwise. The text goes in as an argument to "{}", so
 * braces inside it are not read as a format.
 */
#include "app/util/debug_utils.h"

#include "engine/core/log.h"

namespace lumo {

void DebugUtils::debug(std::string_view message, bool force) {
  if (force || isDebugBuild) Log::Info("{}", message);
}

void DebugUtils::debugWarning(std::string_view message, bool force) {
  if (force || isDebugBuild) Log::Warning("{}", message);
}

void DebugUtils::debugError(std::string_view message, bool force) {
  if (force || isDebugBuild) Log::Error("{}", message);
}

}  // namespace lumo
