// The walk over a canvas's tree that drawing and hit testing share.
#pragma once

#include <functional>

#include "engine/core/math.h"

namespace lumo {
class SceneObject;
}

namespace lumo::ui {

/// What the groups, masks and controls on an object and above it add up to.
struct Inherited {
  Rect clip;
  float alpha = 1;
  Color tint = kWhite;
  bool takesTouches = true;
};

/// Visits the active objects of every canvas, from back to front. `visit` must not change the tree.
void WalkCanvases(const std::function<void(SceneObject&, const Inherited&)>& visit);

}  // namespace lumo::ui
