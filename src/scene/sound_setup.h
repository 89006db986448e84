// The sound manager's channels and clips.
#pragma once

namespace lumo {

class SceneObject;

/// The clips load in the background, and each is silent until it has arrived.
void AddSoundManager(SceneObject& object);

}  // namespace lumo
