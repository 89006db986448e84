/*
 * Works out where the children of a row, column or grid stand, one axis at a time. PreferredSize
 * measures the content with its padding, Start turns the alignment into a first offset, and Place
 * writes the result to a child. Offsets run from the left or the top, although rectangles have y
 * up.
 */
#include "engine/ui/layout_group.h"

#include "engine/object/scene_object.h"

namespace lumo::ui {

void LayoutGroup::OnLateFrame() {
  if (m_seenChildren == Object().Children()) return;
  m_seenChildren = Object().Children();
  MarkLayoutForRebuild(Object());
}

std::vector<RectTransform*> LayoutGroup::Members() const {
  std::vector<RectTransform*> members;
  for (const SceneObject* child : Object().Children()) {
    if (!child->IsActiveSelf() || child->Get<IgnoreLayout>()) continue;
    if (auto* rect = child->Get<RectTransform>()) members.push_back(rect);
  }
  return members;
}

float LayoutGroup::Start(Axis axis, float size) const {
  const float share = axis == kHorizontal ? alignment.x : 1 - alignment.y;
  // With 100 inside, content of 60, a padding of 10 and a share of 0.5, this is 10 + 40 * 0.5 =
  // 30.
  return padding[axis] + (InnerSize(axis) - size) * share;
}

void LayoutGroup::Place(RectTransform& child, Axis axis, float start, float size) {
  Vec2 min = child.AnchorMin(), max = child.AnchorMax();
  min[axis] = max[axis] = axis == kHorizontal ? 0 : 1;
  child.SetAnchors(min, max);
  // Follows SetAnchors, since SetSize subtracts the space between the anchors, now zero on this
  // axis.
  child.SetSize(axis, size);
  Vec2 position = child.AnchoredPosition();
  // Down is negative: a start of 10, a size of 40 and a pivot of 0.5 give -10 - 40 + 20 = -30.
  position[axis] = (axis == kHorizontal ? start : -start - size) + size * child.Pivot()[axis];
  child.SetAnchoredPosition(position);
}

float LinearLayout::PreferredSize(Axis axis) {
  // Begins one spacing short, as each child adds one: three of 50 with a spacing of 10 make -10 +
  // 180 = 170.
  float total = -spacing, largest = 0;
  for (const RectTransform* child : Members()) {
    total += child->Size()[axis] + spacing;
    largest = std::max(largest, child->Size()[axis]);
  }
  return 2 * padding[axis] + (axis == m_direction ? std::max(total, 0.0f) : largest);
}

void LinearLayout::ControlChildren(Axis axis) {
  const std::vector<RectTransform*> members = Members();
  if (axis != m_direction) {
    for (RectTransform* child : members) {
      const float size = fillAcross ? InnerSize(axis) : child->Size()[axis];
      Place(*child, axis, Start(axis, size), size);
    }
    return;
  }
  const float length = fillAlong ? InnerSize(axis) : PreferredSize(axis) - 2 * padding[axis];
  float start = Start(axis, length);
  for (RectTransform* child : members) {
    const float size =
        fillAlong ? (length + spacing) / members.size() - spacing : child->Size()[axis];
    Place(*child, axis, start, size);
    start += size + spacing;
  }
}

float GridLayout::PreferredSize(Axis axis) {
  const int count = std::ssize(Members());
  // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows. As a divisor, columns must not
  // be 0.
  const int cells = axis == kHorizontal ? columns : (count + columns - 1) / columns;
  const float length = cells * (cellSize[axis] + spacing[axis]) - spacing[axis];
  return 2 * padding[axis] + std::max(length, 0.0f);
}

void GridLayout::ControlChildren(Axis axis) {
  const float start = Start(axis, PreferredSize(axis) - 2 * padding[axis]);
  int index = 0;
  for (RectTransform* child : Members()) {
    const int cell = axis == kHorizontal ? index % columns : index / columns;
    Place(*child, axis, start + cell * (cellSize[axis] + spacing[axis]), cellSize[axis]);
    ++index;
  }
}

}  // namespace lumo::ui
