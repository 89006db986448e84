/*
 * Steps an empty scene frame by frame and, at its end, clears it before counting the faults, so
 * that those raised while objects are torn down count too.
 */
#include "support/bare_scene.h"

#include <gtest/gtest.h>

#include "engine/core/run.h"
#include "engine/host/simulation.h"
#include "engine/io/background.h"

namespace lumo {

BareScene::~BareScene() {
  Scene::Current().Clear();
  EXPECT_EQ(Faults::Count(), expectedFaults) << Faults::Last();
  EndRun();
}

void BareScene::Frame(double seconds) {
  // Finished first, so that background results do not reach a frame sooner or later by thread
  // timing.
  Background::Finish();
  simulation::BeginFrame(seconds);
  simulation::Simulate();
  simulation::EndFrame();
}

void BareScene::Step(double seconds) {
  // Rounded to whole frames and never fewer than one: 0.1 seconds gives 6 frames, and 0 still
  // gives 1.
  for (long frames = std::max(1L, std::lround(seconds * 60)); frames > 0; --frames) Frame();
}

}  // namespace lumo
