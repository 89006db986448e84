// A rectangle anchored within its parent's.
#pragma once

#include "engine/core/math.h"
#include "engine/object/component.h"

namespace lumo::ui {

/// Also the index of that axis in a vector.
enum Axis { kHorizontal, kVertical };

/// The transform's local position is where the pivot stands, so tweens and clips move a rectangle
/// like any other object. Anchors and the pivot are fractions, from the bottom left. Changing them,
/// or the parent, keeps the anchored position and the size delta.
class RectTransform final : public Component {
 public:
  /// The object's rectangle, added if it has none.
  static RectTransform& Of(SceneObject& object);

  Vec2 AnchorMin() const { return m_anchorMin; }
  Vec2 AnchorMax() const { return m_anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return m_pivot; }
  void SetPivot(Vec2 pivot);

  /// The pivot's offset from its place between the anchors.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  /// How much larger than the space between the anchors.
  Vec2 SizeDelta() const { return m_sizeDelta; }
  void SetSizeDelta(Vec2 delta);

  /// The lower left corner from the lower anchor, and the upper right from the upper.
  Vec2 OffsetMin() const { return AnchoredPosition() - m_sizeDelta * m_pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + m_sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);

  Vec2 Size() const { return m_rect.Size(); }
  /// Keeps the anchors.
  void SetSize(Axis axis, float size);

  /// Around the pivot.
  const Rect& LocalRect() const { return m_rect; }
  /// The bounds in screen pixels.
  Rect WorldRect() const;
  bool Contains(Vec2 screenPoint) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;

 private:
  Rect ParentRect() const;
  void Refresh();

  Vec2 m_anchorMin{0.5f}, m_anchorMax{0.5f}, m_pivot{0.5f};
  Vec2 m_sizeDelta{0};
  Vec2 m_anchorPoint{0};  // In the parent's space.
  Rect m_rect;
};

}  // namespace lumo::ui
