// The lights and moving dressing that the four stages share: spectrum bars, lights that answer
// the music, LED strips, beams, and the fitting of the play view to the screen.
#pragma once

namespace lumo {
class Camera;
class SceneObject;
}  // namespace lumo

namespace lumo::stage {

/// `scenery` is drawn behind the notes; `play` with them, so what goes there stays low and faint.
void BuildStageDressing(SceneObject& scenery, SceneObject& play, Camera& playCamera);

}  // namespace lumo::stage
