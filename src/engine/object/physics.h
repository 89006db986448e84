// Queries over the enabled colliders, and the step that raises their triggers.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/object/collider.h"

namespace lumo {

struct RaycastHit {
  Ref<Collider> collider;
  Vec3 point{0};
  float distance = 0;
};

class Physics {
 public:
  /// The 3D colliders that overlap `box`, triggers included, in the order they were enabled.
  static std::vector<Collider*> OverlapBox(const Box& box);
  /// The nearest 3D collider along the ray, triggers included.
  static std::optional<RaycastHit> Raycast(
      const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity());
  /// The first 2D collider that covers `point`.
  static Collider* OverlapPoint2D(Vec2 point);

  /// Sweeps each collider from where the last step saw it, and calls OnTriggerEnter on both
  /// objects of each new meeting, earliest first. A collider that has just been enabled is not
  /// swept, and meets whatever it overlaps.
  static void StepTriggers();
};

}  // namespace lumo
