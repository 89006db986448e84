// The table manager, with the tables that the game ships.
#pragma once

#include <vector>

#include "engine/io/settings.h"

namespace lumo {

class SceneObject;

/// What the settings under "tables" must be.
std::vector<Settings::Rule> TableSettingRules();

/// A shipped table that cannot be read ends the launch with a line naming its file and what is
/// wrong, except a spare one, which the game does without, with a warning.
///
/// With the content tool beside it, which stays idle unless the settings under "contentTool"
/// enable it: "isEnableContentTool" and "contentURL" swap in the older song table from that URL,
/// "isUseGoogleDrive" and "folderID" take sound effects from that drive folder.
void AddConfigManager(SceneObject& object);

}  // namespace lumo
