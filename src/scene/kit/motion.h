// Small motions that keep a screen alive. They run on real time, so a paused song stops none.
#pragma once

#include "engine/animation/tween.h"
#include "engine/object/component.h"

namespace lumo::kit {

/// Springs up to full size whenever it appears.
class PopIn final : public Component {
 public:
  void OnEnable() override;

 private:
  Tween m_tween;
};

/// Floats up and down about its place.
class Bob final : public Component {
 public:
  explicit Bob(float reach, float period = 2.4f) : m_reach(reach), m_period(period) {}

  void OnFrame() override;

 private:
  float m_reach, m_period;
  float m_lift = 0;
};

class Spin final : public Component {
 public:
  explicit Spin(float degreesPerSecond) : m_speed(degreesPerSecond) {}

  void OnFrame() override;

 private:
  float m_speed;
};

}  // namespace lumo::kit
