// The screen manager, and which template each of its handlers shows.
#pragma once

namespace lumo {

class SceneObject;

void AddScreens(SceneObject& object);

}  // namespace lumo
