// A light beam that sweeps to random angles and flickers: every 51 frames it is shown or hidden
// at even odds.
#pragma once

#include "engine/core/math.h"
#include "engine/object/component.h"

namespace lumo {

class MeshRenderer;

class RayAnim final : public Component {
 public:
  static constexpr float kSweep = 2;

  Ref<MeshRenderer> rd;
  unsigned count = 0;
  unsigned max = 50;

  void OnStart() override;
  void OnFrame() override;

 private:
  void Sweep();
};

/// Two parts that flick to rest and back together, after a random pause of 0 to 4 s each time.
class RandomFlirt final : public Component {
 public:
  Ref<class SceneObject> left, right;
  Vec3 leftCurrent{0}, leftTarget{0}, rightCurrent{0}, rightTarget{0};

  void OnStart() override;

 private:
  void Flick();
};

}  // namespace lumo
