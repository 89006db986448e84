// An axis-aligned box that takes part in triggers and queries. It follows its object's position
// and scale, but not its rotation.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/object/component.h"

namespace lumo {

struct Box {
  Vec3 center{0};
  Vec3 halfSize{0};

  bool Overlaps(const Box& other) const {
    return glm::all(glm::lessThanEqual(glm::abs(center - other.center), halfSize + other.halfSize));
  }
  /// The t, up to `limit`, at which origin + t * direction enters; below 0 if it starts inside.
  std::optional<float> Entry(Vec3 origin, Vec3 direction, float limit) const;
};

class Collider : public Component {
 public:
  Vec3 center{0};
  Vec3 size{1};
  /// Triggers notice the other colliders, and not one another.
  bool isTrigger = false;

  Box WorldBox() const;
  /// The distance along the ray at which it enters this box, enabled or not. A ray that starts
  /// inside misses.
  std::optional<float> Raycast(const Ray& ray, float maxDistance) const;
  /// 2D colliders have no depth, and meet only one another.
  virtual bool Is2D() const = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics;

  ActiveList<Collider>::Place m_place = ActiveList<Collider>::kNowhere;
  /// Where the last trigger step saw it; nothing if it has been enabled since.
  std::optional<Vec3> m_lastCenter;
  /// For a trigger: what was inside at the last step.
  std::vector<Ref<Collider>> m_inside;
};

class BoxCollider final : public Collider {
 public:
  bool Is2D() const override { return false; }
};

class BoxCollider2D final : public Collider {
 public:
  bool Is2D() const override { return true; }
};

}  // namespace lumo
