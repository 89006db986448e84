// What each value of assets/settings.json must be, checked at launch.
#pragma once

#include <vector>

#include "engine/io/settings.h"

namespace lumo {

/// A rule for every key that the game reads.
std::vector<Settings::Rule> SettingRules();

/// Ends the launch, with a line naming the file, the key and what it must be, at a value that the
/// game could not use. Before anything reads the settings, so that none is read half-checked.
void CheckSettings();

}  // namespace lumo
