// Where an object stands: its position, rotation and scale within its parent.
#pragma once

#include "engine/core/math.h"

namespace lumo {

class SceneObject;

enum class Space { Self, World };

class Transform {
 public:
  explicit Transform(SceneObject& object) : m_object(object) {}
  Transform(const Transform&) = delete;

  SceneObject& Object() const { return m_object; }

  Vec3 LocalPosition() const { return m_position; }
  Quat LocalRotation() const { return m_rotation; }
  /// In degrees, each in [0, 360).
  Vec3 LocalEuler() const;
  Vec3 LocalScale() const { return m_scale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees);
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  Vec3 Position() const { return Matrix()[3]; }
  Quat Rotation() const;
  /// The product of the scales down from the root; exact when nothing above is rotated.
  Vec3 Scale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);

  void Translate(Vec3 offset, Space space = Space::Self);
  void Rotate(Vec3 degrees, Space space = Space::Self);

  /// Local to world.
  const Mat4& Matrix() const {
    if (m_stale) Recompute();
    return m_matrix;
  }
  Vec3 ToWorld(Vec3 localPoint) const { return Matrix() * Vec4(localPoint, 1); }
  /// The origin, if this is scaled to nothing.
  Vec3 ToLocal(Vec3 worldPoint) const;

 private:
  friend class SceneObject;

  const Transform* Parent() const;
  void Invalidate();
  void Recompute() const;

  SceneObject& m_object;
  Vec3 m_position{0};
  Quat m_rotation{1, 0, 0, 0};
  Vec3 m_euler{0};  // As last set, so that angles read back without drift.
  Vec3 m_scale{1};
  mutable Mat4 m_matrix{1};
  mutable bool m_stale = true;
};

}  // namespace lumo
