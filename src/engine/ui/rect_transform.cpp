/*
 * Derives a rectangle from its parent's, its anchors, pivot and size delta, and keeps it relative
 * to the pivot. The anchored position is not stored: it is the transform's local position less the
 * kept anchor point. Changes to anchors, pivot, size or parent go through Refresh, which marks the
 * layout and passes a changed rectangle on to the children.
 */
#include "engine/ui/rect_transform.h"

#include "engine/object/scene_object.h"
#include "engine/ui/layout_controller.h"

namespace lumo::ui {
namespace {

Rect Bounds(const Rect& rect, const Mat4& matrix) {
  const Vec2 center = matrix * Vec4(rect.Center(), 0, 1);
  // Half of both turned sides, added up: 100 by 40 turned by 90 degrees reaches 20 across and 50
  // up.
  const Vec2 reach =
      (glm::abs(Vec2(matrix[0]) * rect.width) + glm::abs(Vec2(matrix[1]) * rect.height)) / 2.0f;
  return Rect::FromCorners(center - reach, center + reach);
}

}  // namespace

RectTransform& RectTransform::Of(SceneObject& object) {
  if (auto* found = object.Get<RectTransform>()) return *found;
  auto& added = object.Add<RectTransform>();
  added.Refresh();
  return added;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  m_anchorMin = min;
  m_anchorMax = max;
  Refresh();
}

void RectTransform::SetPivot(Vec2 pivot) {
  m_pivot = pivot;
  Refresh();
}

Vec2 RectTransform::AnchoredPosition() const {
  return Vec2(GetTransform().LocalPosition()) - m_anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  Transform& transform = GetTransform();
  const Vec3 local(m_anchorPoint + position, transform.LocalPosition().z);
  if (local != transform.LocalPosition()) transform.SetLocalPosition(local);
}

void RectTransform::SetSizeDelta(Vec2 delta) {
  if (delta == m_sizeDelta) return;
  m_sizeDelta = delta;
  Refresh();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  // The size delta goes first, because the position needs it: offsets of 10 and -30 make it -40,
  // and a pivot of 0.5 then gives 10 - 20 = -10.
  SetSizeDelta(max - min);
  SetAnchoredPosition(min + m_sizeDelta * m_pivot);
}

void RectTransform::SetSize(Axis axis, float size) {
  Vec2 delta = m_sizeDelta;
  // In a parent 400 wide, with anchors at 0 and 1, a width of 300 needs a delta of -100.
  delta[axis] = size - (ParentRect().Size() * (m_anchorMax - m_anchorMin))[axis];
  SetSizeDelta(delta);
}

Rect RectTransform::WorldRect() const { return Bounds(m_rect, GetTransform().Matrix()); }

bool RectTransform::Contains(Vec2 screenPoint) const {
  // The bounds rule out a rectangle that is scaled to nothing.
  return WorldRect().Contains(screenPoint) &&
         m_rect.Contains(GetTransform().ToLocal(Vec3(screenPoint, 0)));
}

void RectTransform::OnEnable() {
  Refresh();
  MarkLayoutForRebuild(Object());
}

void RectTransform::OnDisable() { MarkLayoutForRebuild(Object()); }

void RectTransform::OnParentChanged() {
  Refresh();
  MarkLayoutForRebuild(Object());
}

Rect RectTransform::ParentRect() const {
  const SceneObject* parent = Object().Parent();
  const auto* rect = parent ? parent->Get<RectTransform>() : nullptr;
  return rect ? rect->m_rect : Rect{};
}

void RectTransform::Refresh() {
  const Rect parent = ParentRect();
  const Vec2 span = m_anchorMax - m_anchorMin;
  // Read before m_anchorPoint changes, as it is measured from there. If that point moves from 200
  // to 300, an object 20 to its left goes from 180 to 280.
  const Vec2 anchored = AnchoredPosition();
  const Vec2 anchorPoint = parent.Min() + parent.Size() * (m_anchorMin + span * m_pivot);
  if (anchorPoint != m_anchorPoint) {
    m_anchorPoint = anchorPoint;
    SetAnchoredPosition(anchored);
  }

  const Vec2 size = parent.Size() * span + m_sizeDelta;
  const Rect rect{-size.x * m_pivot.x, -size.y * m_pivot.y, size.x, size.y};
  // Children take nothing but m_rect from here, so an unchanged one ends the walk down the tree.
  if (rect == m_rect) return;
  m_rect = rect;
  MarkLayoutForRebuild(Object());
  for (const SceneObject* child : Object().Children()) {
    if (auto* childRect = child->Get<RectTransform>()) childRect->Refresh();
  }
}

}  // namespace lumo::ui
