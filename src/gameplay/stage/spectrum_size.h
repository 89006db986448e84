// Pops an object to a set scale when one band of the music is loud, and lets it shrink back.
#pragma once

#include "engine/core/math.h"
#include "engine/object/component.h"

namespace lumo {

class SceneObject;

class SpectrumSize final : public Component {
 public:
  Ref<SceneObject> theObject;
  int audioChannel = 4;
  float audioSensibility = 0.15f;
  float scaleFactorX = 4, scaleFactorY = 4, scaleFactorZ = 4;
  float lerpTime = 5;
  Vec3 oldLocalScale{1};

  void OnStart() override;
  void OnFrame() override;
};

}  // namespace lumo
