// The screens around a song: loading, the HUD, pause, settings and the results.
#pragma once

namespace lumo {

class SceneObject;

void BuildLoading(SceneObject& root);
void BuildHud(SceneObject& root);
void BuildPause(SceneObject& root);
void BuildSettings(SceneObject& root);
void BuildResults(SceneObject& root);

}  // namespace lumo
