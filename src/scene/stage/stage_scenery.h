// Gives the stage its depth and its light: the far layer behind the stage drifts less than the
// camera does, and the stage's lanterns pulse on the beat of the song.
#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/render/sprite.h"

namespace lumo {
class Camera;
class SpriteRenderer;
}  // namespace lumo

namespace lumo::stage {

/// A soft light on a stage, in the design pixels of the stage's picture.
struct StageLight {
  Vec2 at;
  float size;
  Color color;
  /// Where in the beat it is brightest, from 0 to 1; off-beat lights answer the others.
  float phase = 0;
};

/// What goes with one stage picture.
struct StageLook {
  SpritePtr stage, far;
  std::vector<StageLight> lights;
};

/// Follows whatever picture the stage shows, so that a change of stage in mid-song brings its
/// own layer and lights.
class StageScenery final : public Component {
 public:
  std::vector<StageLook> looks;
  Ref<SpriteRenderer> background;
  Ref<Camera> camera;

  void OnStart() override;
  void OnLateFrame() override;

 private:
  void Show(const StageLook* look);
  /// Beats since the song began; the menu, with no song, beats at a calm pace of its own.
  double Beat();
  /// How strongly a light glows at that beat, from 0 to 1: a flash that fades over the beat.
  static float Pulse(double beat, float phase);

  const StageLook* m_shown = nullptr;
  SpritePtr m_shownSprite;
  Ref<SpriteRenderer> m_far;
  std::vector<std::pair<Ref<SpriteRenderer>, StageLight>> m_lights;
  Vec3 m_cameraRest{0};
  float m_sizeRest = 1;
  double m_idleBeat = 0;
};

}  // namespace lumo::stage
