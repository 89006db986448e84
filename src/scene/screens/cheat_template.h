// The developer panel, which stands in the scene, hidden until its trigger opens it.
#pragma once

namespace lumo {

class Scene;

void BuildCheatPanel(Scene& scene);

}  // namespace lumo
