/*
 * Holds placement relative to the parent and works out the world matrix only when it is asked for.
 * Setters mark this transform and those below as stale, and Matrix() rebuilds on the next read.
 * World setters convert into the parent's space and then go through the local ones.
 */
#include "engine/object/transform.h"

#include "engine/object/scene_object.h"

namespace lumo {

Vec3 Transform::LocalEuler() const { return m_euler; }

void Transform::SetLocalPosition(Vec3 position) {
  m_position = position;
  Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
  m_rotation = glm::normalize(rotation);
  m_euler = ToEuler(m_rotation);
  Invalidate();
}

void Transform::SetLocalEuler(Vec3 degrees) {
  m_rotation = FromEuler(degrees);
  // The angles are kept as given, only wrapped: 370 reads back as 10.
  m_euler = WrapDegrees(degrees);
  Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
  m_scale = scale;
  Invalidate();
}

Quat Transform::Rotation() const {
  return Parent() ? Parent()->Rotation() * m_rotation : m_rotation;
}

Vec3 Transform::Scale() const { return Parent() ? Parent()->Scale() * m_scale : m_scale; }

void Transform::SetPosition(Vec3 position) {
  SetLocalPosition(Parent() ? Parent()->ToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
  SetLocalRotation(Parent() ? glm::inverse(Parent()->Rotation()) * rotation : rotation);
}

void Transform::Translate(Vec3 offset, Space space) {
  SetPosition(Position() + (space == Space::Self ? Rotation() * offset : offset));
}

void Transform::Rotate(Vec3 degrees, Space space) {
  if (space == Space::Self) {
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    SetLocalRotation(m_rotation * FromEuler(degrees));
  } else {
    SetRotation(FromEuler(degrees) * Rotation());
  }
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
  const Vec3 inParent = Parent() ? Parent()->ToLocal(worldPoint) : worldPoint;
  // Undoes position, rotation and scale in that order, the reverse of how Recompute applies them.
  // At position 4 with scale 2 and no rotation, 10 becomes 3.
  Vec3 point = glm::conjugate(m_rotation) * (inParent - m_position);
  for (int axis = 0; axis < 3; ++axis) {
    point[axis] = m_scale[axis] == 0 ? 0 : point[axis] / m_scale[axis];
  }
  return point;
}

const Transform* Transform::Parent() const {
  return m_object.Parent() ? &m_object.Parent()->GetTransform() : nullptr;
}

void Transform::Invalidate() {
  // This holds because Recompute asks for the parent's matrix first, so a fresh transform never
  // sits under a stale one.
  if (m_stale) return;  // Then so is everything below.
  m_stale = true;
  for (SceneObject* child : m_object.Children()) child->GetTransform().Invalidate();
}

void Transform::Recompute() const {
  m_matrix = glm::mat4_cast(m_rotation);
  // Scaling the columns applies the scale before the rotation.
  for (int axis = 0; axis < 3; ++axis) m_matrix[axis] *= m_scale[axis];
  m_matrix[3] = Vec4(m_position, 1);
  if (const Transform* parent = Parent()) m_matrix = parent->Matrix() * m_matrix;
  m_stale = false;
}

}  // namespace lumo
