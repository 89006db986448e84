// The parts of a frame that need no screen, in their order. A host runs input before Simulate, and
// layout, drawing and the overlay between it and EndFrame.
#pragma once

namespace lumo::simulation {

/// Advances the clocks and, unless paused, delivers finished background work.
void BeginFrame(double seconds, bool paused = false);
/// OnStart, OnFrame, triggers, routines, tweens, animators, OnLateFrame.
void Simulate();
/// End-of-frame routines, then deferred destruction.
void EndFrame();

}  // namespace lumo::simulation
