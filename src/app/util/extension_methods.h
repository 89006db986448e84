// Shortcuts for vectors and transforms.
#pragma once

#include "engine/object/transform.h"

namespace lumo::ExtensionMethods {

inline void ResetTransformation(Transform& transform) {
  transform.SetPosition(Vec3(0));
  transform.SetLocalEuler(Vec3(0));
  transform.SetLocalScale(1);
}

// These helpers take the vector by value, so the caller's own stays as it was and the result has
// to be used.
inline Vec2 SetX(Vec2 vector, float x) { return {x, vector.y}; }
inline Vec2 SetY(Vec2 vector, float y) { return {vector.x, y}; }
inline Vec3 SetX(Vec3 vector, float x) { return {x, vector.y, vector.z}; }
inline Vec3 SetY(Vec3 vector, float y) { return {vector.x, y, vector.z}; }
inline Vec3 SetZ(Vec3 vector, float z) { return {vector.x, vector.y, z}; }
inline Vec3 Append(Vec2 vector, float z) { return {vector, z}; }

/// From the range `from1`..`to1` to the range `from2`..`to2`, without clamping.
inline float Remap(float value, float from1, float to1, float from2, float to2) {
  // Finds how far `value` lies along the first range and applies that share to the second: 5 from
  // 0..10 to 100..200 is 0.5, so 150, and 15 gives 250. `from1` and `to1` must differ, since their
  // difference is the divisor.
  return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

}  // namespace lumo::ExtensionMethods
