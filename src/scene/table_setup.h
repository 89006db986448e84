// The table manager, with the tables that the game ships.
#pragma once

namespace lumo {

class SceneObject;

/// With the content tool beside it, which stays idle unless the settings under "contentTool"
/// enable it: "isEnableContentTool" and "contentURL" swap in the older song table from that URL,
/// "isUseGoogleDrive" and "folderID" take sound effects from that drive folder.
void AddConfigManager(SceneObject& object);

}  // namespace lumo
