// Builds the stage, the lanes over it, and the managers that run a song on them.
#pragma once

namespace lumo {

class GamePlayConstant;
class Scene;

void BuildStage(Scene& scene, const GamePlayConstant& constants);

}  // namespace lumo
