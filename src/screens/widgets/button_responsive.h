// Press feedback: a button shrinks under the finger.
#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/pointer_handlers.h"

namespace lumo {

class ButtonResponsive : public Component, public ui::PressHandler {
 public:
  Vec3 vectorScale{-0.5f};
  /// Scaling a child leaves the touch target its full size.
  bool isUsingChildImage = false;
  Ref<SceneObject> childTransform;

  void OnStart() override;
  void OnDisable() override;
  void OnPointerDown(const ui::PointerEvent& event) override;
  void OnPointerUp(const ui::PointerEvent& event) override;

 private:
  SceneObject& Target() const { return isUsingChildImage ? *childTransform : Object(); }
  void ScaleTo(Vec3 scale);

  Tween scaleTween;
  Vec3 originalScale{1};
  bool m_started = false;
  bool m_shrunk = false;
};

}  // namespace lumo
