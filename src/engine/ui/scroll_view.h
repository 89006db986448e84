// Moves a large rectangle behind a small one, by drag, inertia and the mouse wheel.
#pragma once

#include <optional>

#include "engine/ui/pointer_handlers.h"

namespace lumo::ui {

class ScrollView : public Component, public DragHandler, public ScrollHandler {
 public:
  /// Its parent is the viewport.
  Ref<RectTransform> content;
  bool horizontal = false;
  bool vertical = true;
  /// The content can be pulled past its ends, and springs back.
  bool elastic = true;
  /// The content's, in units a second.
  Vec2 velocity{0};

  /// How far the viewport stands from the content's top left corner, right and down.
  Vec2 Offset() const;
  void SetOffset(Vec2 offset);
  Vec2 MaxOffset() const;
  /// 0 at the left and at the bottom, 1 at the right and at the top; beyond them when pulled past.
  float NormalizedPosition(Axis axis) const;
  void SetNormalizedPosition(Axis axis, float position);
  bool IsDragging() const { return m_finger.has_value(); }
  void StopMovement();

  void OnLateFrame() override;
  void OnDisable() override;
  bool DragsAlong(Axis axis) const override { return axis == kHorizontal ? horizontal : vertical; }
  bool CatchPress() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(float notches) override;

 protected:
  const Rect& Viewport() const;

 private:
  float Overshoot(Axis axis, float offset) const;
  float Coast(Axis axis, float offset, float seconds);

  std::optional<int> m_finger;
  Vec2 m_dragged{0};    // Since the last frame.
  Vec2 m_wheelLeft{0};  // The offset that the wheel has asked for and not yet got.
};

}  // namespace lumo::ui
