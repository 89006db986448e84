// The table manager, with the tables that the game ships.
#pragma once

namespace lumo {

class SceneObject;

void AddConfigManager(SceneObject& object);

}  // namespace lumo
