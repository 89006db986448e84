// Components that place their object's active children: in a row, a column or a grid.
#pragma once

#include <vector>

#include "engine/ui/layout_controller.h"

namespace lumo::ui {

/// Keeps a child of a layout group where its own anchors put it.
class IgnoreLayout final : public Component {};

class LayoutGroup : public LayoutController, public LayoutContent {
 public:
  /// On each side, across and up.
  Vec2 padding{0};
  /// Where the children go when there is room to spare, as fractions from the bottom left.
  Vec2 alignment{0.5f};

  void OnLateFrame() override;

 protected:
  std::vector<RectTransform*> Members() const;
  float InnerSize(Axis axis) const { return OwnRect().Size()[axis] - 2 * padding[axis]; }
  /// The distance from the left or the top edge at which content of that size begins.
  float Start(Axis axis, float size) const;
  /// Sets a child's size, and its distance from the left or the top edge.
  static void Place(RectTransform& child, Axis axis, float start, float size);

 private:
  std::vector<SceneObject*> m_seenChildren;  // Only compared, to notice a change of order.
};

/// Left to right, or top to bottom. Children keep their own sizes unless told to fill.
class LinearLayout final : public LayoutGroup {
 public:
  explicit LinearLayout(Axis direction) : m_direction(direction) {}

  float spacing = 0;
  /// Children share the group's length equally.
  bool fillAlong = false;
  /// Children are as broad as the group.
  bool fillAcross = false;

  float PreferredSize(Axis axis) override;
  void ControlChildren(Axis axis) override;

 private:
  Axis m_direction;
};

/// Equal cells, in rows from the top left.
class GridLayout final : public LayoutGroup {
 public:
  Vec2 cellSize{100};
  Vec2 spacing{0};
  int columns = 3;

  float PreferredSize(Axis axis) override;
  void ControlChildren(Axis axis) override;
};

}  // namespace lumo::ui
