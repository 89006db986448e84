/*
 * Steps a bare scene through time and checks how many particles are alive, first for a run that
 * ends by itself, then for a prewarmed loop that has to be stopped.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "support/bare_scene.h"

namespace lumo {
namespace {

TEST(Particles, EmitAtTheirRateAndInBurstsThenLiveOutTheirLives) {
  BareScene scene;
  auto& system = scene.Add<ParticleSystem>([](ParticleSystem& system) {
    system.rate = 60;
    system.bursts = {{0.25f, 10}};
    system.startLifetime = 0.5f;
  });
  scene.Step(0.2);
  EXPECT_NEAR(system.ParticleCount(), 12, 1);
  scene.Step(0.2);
  // By 0.4 s the rate has given 60 * 0.4 = 24, and the burst due at 0.25 s adds its 10.
  EXPECT_NEAR(system.ParticleCount(), 24 + 10, 1);
  // Only the last half second's are alive, and the burst has gone.
  scene.Step(0.4);
  EXPECT_NEAR(system.ParticleCount(), 30, 1);
  scene.Step(0.25);
  // At 1.05 s emission is over, but particles born in the last half second live on, and the system
  // counts as playing until they die.
  EXPECT_FALSE(system.IsEmitting());
  EXPECT_TRUE(system.IsPlaying());
  scene.Step(0.5);
  EXPECT_EQ(system.ParticleCount(), 0);
  EXPECT_FALSE(system.IsPlaying());
}

TEST(Particles, APrewarmedLoopStartsFullKeepsToItsCapAndDrawsInOneBatch) {
  BareScene scene;
  auto& system = scene.Add<ParticleSystem>([](ParticleSystem& system) {
    system.loop = system.prewarm = true;
    system.rate = 1000;
    system.maxParticles = 30;
    system.startSize = 10;
    system.gravity = {0, -5};
  });
  // No step has run yet, so prewarming alone has filled the system up to its cap.
  EXPECT_EQ(system.ParticleCount(), 30);
  scene.Step(5);
  EXPECT_EQ(system.ParticleCount(), 30);
  EXPECT_TRUE(system.IsEmitting());

  DrawList list;
  list.Reset({100, 100});
  system.Draw(list);
  EXPECT_EQ(list.Vertices().size(), 4u * 30);
  EXPECT_EQ(list.DrawCalls(), 1);

  system.Stop();
  scene.Step(1.1f);
  EXPECT_FALSE(system.IsPlaying());
}

}  // namespace
}  // namespace lumo
