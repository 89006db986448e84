// A row of bars, one band of the music each, that stretch with the band's loudness.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/object/component.h"

namespace lumo {

class SceneObject;

class SpectrumVis final : public Component {
 public:
  enum class axisStrech { dx, dy, dz, dyAndDz, all };
  enum class channelColour { red, green, blue, all };

  /// Bar i follows band i; at most 64.
  std::vector<Ref<SceneObject>> cubes;
  Color barColor = kWhite;
  float sizePower = 20;
  axisStrech stretchAxis = axisStrech::dy;
  channelColour currentChannel = channelColour::red;
  float currentRed = 0, currentGreen = 0, currentBlue = 0;
  float colorPower = 12;

  void OnStart() override;
  void OnFrame() override;
};

}  // namespace lumo
