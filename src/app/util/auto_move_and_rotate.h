// Moves and turns its object at a steady rate, by game time or by real time.
#pragma once

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/transform.h"

namespace lumo {

class AutoMoveAndRotate : public Component {
 public:
  struct Vector3andSpace {
    Vec3 value{0};
    Space space = Space::Self;
  };

  Vector3andSpace moveUnitsPerSecond;
  /// Degrees a second about x, y and z.
  Vector3andSpace rotateDegreesPerSecond;
  /// Steps by real time, so that it moves while the game clock stands.
  bool ignoreTimescale = false;
  float m_LastRealTime = 0;
  /// A random rate of turn, drawn at the start.
  bool canRandomRot = false;

  void OnStart() override;
  void OnFrame() override;
};

}  // namespace lumo
