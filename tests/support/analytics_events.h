// Reads back what the local outside services wrote to the events file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace lumo {

/// Waits for the writes in flight, then returns the lines of one sink ("analytics", "attribution",
/// "engine" or "property"), or of every sink for an empty one.
std::vector<Json> SinkLines(const std::filesystem::path& file, const std::string& sink);
std::vector<std::string> SinkNames(const std::filesystem::path& file, const std::string& sink);

}  // namespace lumo
