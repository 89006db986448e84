// Pops an object on one band of the music and draws a tuner on screen for choosing that band and
// its sensitivity while the music plays.
#pragma once

#include "engine/core/math.h"
#include "engine/object/component.h"

namespace lumo {

class SceneObject;

class ChannelDebug final : public Component {
 public:
  static constexpr int kButtons = 40;

  Ref<SceneObject> theObject;
  int audioChannel = 4;
  float audioSensibility = 0.15f;
  float scalefactor = 2;
  float lerpTime = 5;
  int currentChannel = 4;
  Vec3 oldLocalScale{1};

  void OnStart() override;
  void OnFrame() override;
  void OnOverlay() override;
};

}  // namespace lumo
