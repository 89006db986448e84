#include "engine/core/math.h"

namespace lumo {

Quat FromEuler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
         glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  Vec3 angles(std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]));
  if (std::abs(sinX) > 0.999999f) {
    // Straight up or down, y and z turn about the same axis: give it all to y.
    angles.y = std::atan2(-m[0][2], m[0][0]);
    angles.z = 0;
  }
  return WrapDegrees(glm::degrees(angles));
}

}  // namespace lumo
