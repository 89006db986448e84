// Clamps a rectangle's width and height during layout.
#pragma once

#include "engine/ui/layout_controller.h"

namespace lumo {

/// 0 on an axis means no limit. Where the two conflict, the minimum holds.
class TR_RectSizeLimiter : public ui::LayoutController {
 public:
  /// The object's own, unless set.
  Ref<ui::RectTransform> rectTransform;

  Vec2 maxSize() const { return m_maxSize; }
  Vec2 minSize() const { return m_minSize; }
  void SetMaxSize(Vec2 size) { SetLimit(m_maxSize, size); }
  void SetMinSize(Vec2 size) { SetLimit(m_minSize, size); }
  /// Whether it has set the size on that axis since it was enabled.
  bool Drives(ui::Axis axis) const { return m_driven[axis]; }

  void ControlSelf(ui::Axis axis) override;
  void OnDisable() override;

 private:
  void SetLimit(Vec2& limit, Vec2 size);

  Vec2 m_maxSize{0}, m_minSize{0};
  glm::bvec2 m_driven{false};
};

}  // namespace lumo
