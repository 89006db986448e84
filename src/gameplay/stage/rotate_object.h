// Spins stage dressing by a fixed number of degrees every frame, in its own space.
#pragma once

#include "engine/core/math.h"
#include "engine/object/component.h"

namespace lumo {

class RotateObject final : public Component {
 public:
  float x = 0, y = 5, z = 0;
  Vec3 rot{0};

  void OnStart() override { rot = Vec3(x, y, z); }
  void OnFrame() override;
};

/// A trail's second ribbon, turning about its own y.
class SecondTrailBehavior final : public Component {
 public:
  Vec3 rotvalue{0};

  void OnStart() override { rotvalue = Vec3(0, 30, 0); }
  void OnFrame() override;
};

}  // namespace lumo
