// The interface's share of a frame, for the host, and questions about what is on screen.
// Interface space is screen pixels, y up from the bottom left.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace lumo {
class DrawList;
class SceneObject;
}  // namespace lumo

namespace lumo::ui {

/// Turns this frame's touches, wheel and typed text into events. Fingers made from keys are
/// ignored, and while the scene is paused only canvases that run while paused are reached.
void ProcessInput();
/// Fits the canvases to the screen, and lays out whatever has changed.
void Layout();
/// Draws the canvases by sorting order.
void Draw(DrawList& list);
/// Runs the scene's overlay hooks, and draws what they ask for.
void DrawOverlay(DrawList& list);

/// The topmost object that takes touches at that point, or null.
SceneObject* Raycast(Vec2 point);

struct VisibleObject {
  SceneObject* object;
  /// The part of its rectangle that the screen and its masks leave.
  Rect rect;
};

/// Every rectangle on screen that is not faded out, in drawing order. It may be covered.
std::vector<VisibleObject> VisibleObjects();

}  // namespace lumo::ui
