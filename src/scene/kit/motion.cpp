/*
 * Three components that animate their own object's scale, position or turn, by a tween or frame by
 * frame.
 */
#include "scene/kit/motion.h"

#include "engine/core/time.h"
#include "engine/object/scene_object.h"

namespace lumo::kit {

void PopIn::OnEnable() {
  // Stops a tween left from an earlier showing, so that two do not drive the scale at once.
  m_tween.Kill();
  GetTransform().SetLocalScale(0.85f);
  m_tween = tween::Scale(Object(), Vec3(1), 0.22f).SetEase(Ease::OutBack).SetUnscaled();
}

void Bob::OnFrame() {
  const float lift = m_reach * static_cast<float>(std::sin(Time::Real() * 2 * kPi / m_period));
  Transform& transform = GetTransform();
  // Adds just the change since the last frame, so that other code can move the object while it
  // bobs.
  transform.SetLocalPosition(transform.LocalPosition() + Vec3(0, lift - m_lift, 0));
  m_lift = lift;
}

void Spin::OnFrame() {
  // Wrapped while still a double, so the angle keeps its precision however long the game has run.
  GetTransform().SetLocalEuler({0, 0, static_cast<float>(std::fmod(Time::Real() * m_speed, 360))});
}

}  // namespace lumo::kit
