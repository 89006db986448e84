/*
 * Shrinks a button while it is pressed and scales it back on release, with one tween that each new
 * one replaces. The shrunk flag ties a release to the press that shrank the button.
 */
#include "screens/widgets/button_responsive.h"

#include "engine/object/scene_object.h"

namespace lumo {
namespace {

constexpr float kShrink = 1.2f;
constexpr float kDuration = 0.2f;

}  // namespace

void ButtonResponsive::OnStart() {
  originalScale = Target().GetTransform().LocalScale();
  m_started = true;
}

void ButtonResponsive::OnDisable() {
  // Hidden under a finger, it will never hear the release.
  if (!std::exchange(m_shrunk, false) || (isUsingChildImage && !childTransform)) return;
  scaleTween.Kill();
  Target().GetTransform().SetLocalScale(originalScale);
}

void ButtonResponsive::OnPointerDown(const ui::PointerEvent&) {
  // A press in mid-tween would divide a size that is still changing, so it is ignored, as is one
  // before the original size is known.
  if (!m_started || scaleTween.IsPlaying()) return;
  m_shrunk = true;
  ScaleTo(Target().GetTransform().LocalScale() / kShrink);
}

void ButtonResponsive::OnPointerUp(const ui::PointerEvent&) {
  if (std::exchange(m_shrunk, false)) ScaleTo(originalScale);
}

void ButtonResponsive::ScaleTo(Vec3 scale) {
  scaleTween.Kill();
  scaleTween = tween::Scale(Target(), scale, kDuration).SetUnscaled();
}

}  // namespace lumo
