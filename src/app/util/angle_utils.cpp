/*
 * Wraps angles in degrees and builds rotations from directions by way of atan2.
 */
#include "app/util/angle_utils.h"

#include <cmath>

namespace lumo {

namespace {
constexpr float kDegrees = 180 / static_cast<float>(M_PI);
}

float AngleUtils::normalAngle(float a) {
  // fmod keeps the sign: -450 leaves -90, which becomes 270.
  const float wrapped = std::fmod(a, 360.0f);
  return wrapped < 0 ? wrapped + 360 : wrapped;
}

float AngleUtils::normalAngle2(float a) {
  if (a > 180) return a - 360;
  if (a < -180) return a + 360;
  return a;
}

Vec3 AngleUtils::normalEuler(Vec3 v) {
  return {normalAngle2(v.x), normalAngle2(v.y), normalAngle2(v.z)};
}

Quat AngleUtils::GetRotationByDir(Vec2 dir) {
  // Measured from +y: (1, 0) gives 90, negated to turn clockwise.
  return FromEuler({0, 0, -std::atan2(dir.x, dir.y) * kDegrees});
}

Quat AngleUtils::GetRotationByDir3D(Vec3 dir) {
  return FromEuler({0, std::atan2(dir.x, dir.z) * kDegrees, 0});
}

float AngleUtils::AngleBetween(Vec2 a, Vec2 b) {
  // Cross and dot products share the same length factor, so the vectors need not be unit length.
  return std::fabs(std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y) * kDegrees);
}

}  // namespace lumo
