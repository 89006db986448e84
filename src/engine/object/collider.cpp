/*
 * Intersects rays with axis-aligned boxes and places a collider's box in the world. While enabled,
 * a collider stands in the run's shared list, which the physics queries and the trigger step walk.
 * Disabling takes it out and drops what the last step recorded.
 */
#include "engine/object/collider.h"

#include "engine/core/run.h"
#include "engine/object/transform.h"

namespace lumo {

std::optional<float> Box::Entry(Vec3 origin, Vec3 direction, float limit) const {
  float enter = -std::numeric_limits<float>::infinity();
  float leave = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    const float offset = center[axis] - origin[axis];
    if (direction[axis] == 0) {
      if (std::abs(offset) > halfSize[axis]) return std::nullopt;
      continue;
    }
    // Giving the half-size the direction's sign puts the near face first: offset -5, half-size 1
    // and direction -1 enter at 4 and leave at 6.
    const float reach = std::copysign(halfSize[axis], direction[axis]);
    enter = std::max(enter, (offset - reach) / direction[axis]);
    leave = std::min(leave, (offset + reach) / direction[axis]);
  }
  if (enter > leave || leave < 0 || enter > limit) return std::nullopt;
  return enter;
}

Box Collider::WorldBox() const {
  Box box{GetTransform().ToWorld(center), glm::abs(GetTransform().Scale() * size) / 2.0f};
  if (Is2D()) box.center.z = box.halfSize.z = 0;
  return box;
}

std::optional<float> Collider::Raycast(const Ray& ray, float maxDistance) const {
  const auto distance = WorldBox().Entry(ray.origin, glm::normalize(ray.direction), maxDistance);
  return distance && *distance >= 0 ? distance : std::nullopt;
}

void Collider::OnEnable() { PerRun<ActiveList<Collider>>().Add(*this, m_place); }

void Collider::OnDisable() {
  PerRun<ActiveList<Collider>>().Remove(m_place);
  // Otherwise the next enabling would be swept from the old position, and the trigger would take
  // its old visitors as already met.
  m_lastCenter.reset();
  m_inside.clear();
}

}  // namespace lumo
