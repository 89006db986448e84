// Everything the driver knows about the game itself, as against the engine.
#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"

namespace lumo {
struct DriveOptions;
}

namespace lumo::probe {

/// Sets up the game's services before the scene is built.
void Configure(const DriveOptions& options);

/// The names of the screens that are shown.
std::vector<std::string> Screens();
/// The kind of full-screen ad that is showing, or null.
Json Ad();
/// The player record as it would be saved, or null.
Json Record();
/// The song being played; null while the HUD is hidden.
Json Song();

}  // namespace lumo::probe
