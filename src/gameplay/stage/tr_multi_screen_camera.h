// Fits the stage camera to the screen's shape, between two presets authored for the least and the
// most elongated screens.
#pragma once

#include "engine/core/math.h"
#include "engine/object/component.h"

namespace lumo {

class Camera;
class SceneObject;

struct TR_AspectProperty {
  /// x: width units, y: height units of the preset's screen shape, as 9 x 16.
  Vec2 ratio{9, 16};
  float cameraSize = 18;
  Vec3 cameraPosition{0};

  /// Height over width.
  float GetRatio() const { return ratio.y / ratio.x; }
};

/// Acts once, on its first frame.
class TR_MultiScreenCamera final : public Component {
 public:
  TR_AspectProperty m_minRatio, m_maxRatio;
  Ref<SceneObject> m_cameraTrsf;
  Ref<Camera> m_camera;

  void OnStart() override;
};

}  // namespace lumo
