// Angles and rotations: the MyUtils family for turning directions into degrees and back.
#pragma once

#include "engine/core/math.h"

namespace lumo {

struct AngleUtils {
  /// Into [0, 360).
  static float normalAngle(float a);
  /// Into (-180, 180], by one turn at most.
  static float normalAngle2(float a);
  static Vec3 normalEuler(Vec3 v);
  /// About z, so that +y points along `dir`.
  static Quat GetRotationByDir(Vec2 dir);
  /// About y, so that +z points along `dir`.
  static Quat GetRotationByDir3D(Vec3 dir);
  /// 0 to 180 degrees, on x and y.
  static float AngleBetween(Vec2 a, Vec2 b);
};

}  // namespace lumo
