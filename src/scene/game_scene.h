// The game's one scene.
#pragma once

namespace lumo {

class Scene;

void BuildGameScene(Scene& scene);

}  // namespace lumo
