/*
 * Runs the game's side of a frame in three steps that share the current scene. BeginFrame must
 * come first, since it sets the pause state that Simulate reads.
 */
#include "engine/host/simulation.h"

#include "engine/animation/clip_driver.h"
#include "engine/animation/tween.h"
#include "engine/audio/mixer.h"
#include "engine/core/time.h"
#include "engine/io/background.h"
#include "engine/object/physics.h"
#include "engine/object/running_routine.h"
#include "engine/object/scene.h"

namespace lumo::simulation {

void BeginFrame(double seconds, bool paused) {
  Time::Advance(seconds, paused);
  Scene::Current().SetPaused(paused);
  if (!paused) Background::Pump();
}

void Simulate() {
  Scene& scene = Scene::Current();
  scene.RunStartHooks();
  scene.RunFrameHooks();
  if (!scene.IsPaused()) Physics::StepTriggers();
  // Routines are resumed in a paused frame too, while triggers, tweens and animators stand still.
  RunningRoutine::ResumeAll();
  if (!scene.IsPaused()) {
    Tween::StepAll();
    ClipDriver::StepAll();
  }
  // What the frame has brought to life starts before it is first drawn.
  scene.RunStartHooks();
  scene.RunLateFrameHooks();
}

void EndFrame() {
  RunningRoutine::ResumeAtEndOfFrame();
  // Destruction waits until here, after drawing and the last routines, so what they destroy goes
  // in the same frame.
  Scene::Current().CollectDestroyed();
  Mixer::Current().Collect();
}

}  // namespace lumo::simulation
