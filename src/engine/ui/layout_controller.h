// Automatic layout: the components that size and place rectangles, run only after a change.
#pragma once

#include "engine/ui/rect_transform.h"

namespace lumo::ui {

/// A component whose content has a natural size.
class LayoutContent {
 public:
  /// The height may depend on the rectangle's width.
  virtual float PreferredSize(Axis axis) = 0;

 protected:
  ~LayoutContent() = default;
};

/// Widths are settled before heights. Within an axis, objects size themselves from the leaves up,
/// then place their children from the root down.
class LayoutController : public Component {
 public:
  virtual void ControlSelf(Axis) {}
  virtual void ControlChildren(Axis) {}

  void OnEnable() override;
  void OnDisable() override;

 protected:
  RectTransform& OwnRect() const { return RectTransform::Of(Object()); }
};

/// Has the layout that the object takes part in, if any, redone before the next drawing.
void MarkLayoutForRebuild(SceneObject& object);
/// Lays out a tree at once.
void RebuildLayout(SceneObject& root);
void RebuildMarkedLayouts();

}  // namespace lumo::ui
