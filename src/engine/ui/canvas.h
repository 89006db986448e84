// The root of a tree of interface objects, scaled to the screen and drawn after the cameras.
#pragma once

#include "engine/core/math.h"
#include "engine/object/component.h"

namespace lumo::ui {

/// A canvas under another keeps its own rectangle, and only lifts its tree to its own order.
class Canvas final : public Component {
 public:
  /// This much always fits; a taller or a wider screen shows more.
  static constexpr Vec2 kReferenceSize{540, 960};

  /// Higher is drawn later and touched first. Equals keep their order of enabling.
  int sortingOrder = 0;

  /// Screen pixels to one unit of a canvas.
  static float ScaleFactor();
  /// The enabled canvases, from back to front.
  static std::vector<Canvas*> Sorted();

  /// Done when enabled and at every layout; a template may call it to have real sizes early.
  void FitToScreen();

  void OnEnable() override;
  void OnDisable() override;

 private:
  ActiveList<Canvas>::Place m_place = ActiveList<Canvas>::kNowhere;
};

}  // namespace lumo::ui
