/*
 * Checks stage decorations one at a time in bare scenes: two users of pooled objects, a colour
 * scheme that follows play time, a neck bulge and a random choice among objects. Most tests fill
 * in a component's fields in the callback given to Add, let frames pass and then look at the
 * objects it controls. Times written as a number over 60 count frames.
 */
#include <gtest/gtest.h>

#include "engine/object/object_pool.h"
#include "engine/object/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/player.h"
#include "gameplay/stage/color_enviroment.h"
#include "gameplay/stage/frame_emit.h"
#include "gameplay/stage/neck_expander.h"
#include "gameplay/stage/pool_vfx.h"
#include "gameplay/stage/random_turn_on.h"
#include "support/bare_scene.h"

namespace lumo {
namespace {

// The name matters as well as the contents: PoolVFX looks its pools up by the name of their
// template.
Template Spark(std::string name) {
  return Template(std::move(name), [](SceneObject& root) { root.Add<FrameProp>(); });
}

TEST(PoolVFX, HandsOutItsCopiesInTurnAndNothingForAnUnknownOrEmptyPool) {
  BareScene scene;
  auto& pool = scene.Add<PoolVFX>([](PoolVFX& pool) {
    pool.pools = {{Spark("Spark"), 3}, {Spark("Nothing"), 0}};
  });
  scene.Frame();
  ASSERT_NE(pool.Object().Find("Pool Spark"), nullptr);
  const auto& copies = pool.pools[0].objects;
  ASSERT_EQ(copies.size(), 3u);
  // The fourth request wraps round to copy 0. Nothing is handed back in between, so a copy may be
  // given out again while its last user still holds it.
  for (const size_t copy : {0u, 1u, 2u, 0u}) EXPECT_EQ(pool.GetObject("Spark"), copies[copy]);
  EXPECT_FALSE(pool.GetObject("Nothing"));
  EXPECT_FALSE(pool.GetObject("Missing"));
}

TEST(FrameEmit, SendsAPooledFrameEvery41FramesThatReturnsOncePastTheCamera) {
  BareScene scene;
  SceneObject& eye = Scene::Current().AddRoot("Camera");
  eye.GetTransform().SetPosition({0, 0, -10});
  Camera& camera = eye.Add<Camera>();
  auto& pool = scene.Add<ObjectPool>([](ObjectPool& pool) {
    pool.source = Spark("Frame");
    // With room for a single copy, a second frame sent during the first one's flight makes the
    // pool grow to 2.
    pool.size = 1;
  });
  scene.Add<FrameEmit>([&](FrameEmit& emit) {
    emit._frameTemplate = Spark("Frame");
    emit.gameCam = camera;
    emit.GetTransform().SetPosition({1, 2, 3});
  });
  const auto flying = [&] {
    return std::ranges::count_if(pool.Object().Children(), &SceneObject::IsActiveSelf);
  };
  // Forty frames must pass with nothing sent; the single frame further down is the 41st.
  scene.Step(40.0 / 60);
  // The waiting copy is remembered here, so the same object can be followed through its whole
  // flight.
  SceneObject& first = *pool.Object().Children().front();
  EXPECT_EQ(flying(), 0);
  scene.Frame();
  ASSERT_TRUE(first.IsActive());
  EXPECT_EQ(Vec2(first.GetTransform().Position()), Vec2(1, 2));
  // The tolerance of 0.31 leaves room for one move of 0.3 in the very frame that sends it.
  EXPECT_NEAR(first.GetTransform().Position().z, 3, 0.31f);
  // 0.3 units a frame covers the 13 to the camera in 44 frames; the second frame, sent while the
  // first still flies, takes a copy of its own.
  scene.Step(41.0 / 60);
  EXPECT_TRUE(first.IsActive());
  EXPECT_EQ(flying(), 2);
  EXPECT_EQ(pool.Count(), 2);
  // The first frame has now had 51 frames of flight, more than the 44 it needs, while the second
  // has had about 10 and is still out.
  scene.Step(10.0 / 60);
  EXPECT_FALSE(first.IsActive());
  EXPECT_EQ(flying(), 1);
}

TEST(ColorEnviroment, TurnsRedAfterFifteenSecondsOfPlayAndBackAfterFifteenMore) {
  BareScene scene;
  // Only its state is read: the clock itself stays off.
  SceneObject& clock = Scene::Current().AddRoot("Player");
  clock.SetActive(false);
  Player& player = clock.Add<Player>();
  ParticleSystem& sparks = Scene::Current().AddRoot("Sparks").Add<ParticleSystem>();
  auto& scheme = scene.Add<ColorEnviroment>([&](ColorEnviroment& scheme) {
    scheme.player = player;
    scheme.rightPS = sparks;
    scheme.climax = sparks;
  });
  scene.Frame();
  player.playerState = PlayerState::Started;
  scene.Step(14.9);
  EXPECT_TRUE(scheme.isBlue);
  // Play lasts 14.9 seconds before the pause and 0.2 after it, 15.1 in all, just past the
  // fifteen-second mark.
  player.PlayerPause();
  scene.Step(5);
  player.PlayerResume();
  scene.Step(0.2);
  EXPECT_FALSE(scheme.isBlue);
  EXPECT_EQ(sparks.startColor, scheme.colorRed.WithAlpha(0.2f));
  scene.Step(15.1);
  EXPECT_TRUE(scheme.isBlue);
}

TEST(NeckExpander, TheSwallowBulgeRunsOneStepPerWholeSegmentUpToForty) {
  BareScene scene;
  auto& neck = scene.Add<NeckExpander>();
  // A size of 2.7 holds two whole segments, 55 is cut to the limit of 40, and exactly 1 must still
  // give one step.
  for (const auto& [size, steps] : {std::pair{2.7f, 2}, {55.0f, 40}, {1.0f, 1}}) {
    neck.neckSize = size;
    EXPECT_EQ(neck.SwallowSteps(), steps) << size;
  }
}

TEST(RandomTurnOn, ShowsExactlyOneAlternative) {
  for (const int count : {0, 1, 4}) {
    BareScene scene;
    std::vector<SceneObject*> objects;
    auto& pick = scene.Add<RandomTurnOn>([&](RandomTurnOn& pick) {
      for (int i = 0; i < count; ++i) {
        objects.push_back(&Scene::Current().AddRoot("Option"));
        // Options start alternately on and off, so with four of them the component has to switch
        // off what it did not pick.
        objects.back()->SetActive(i % 2 == 0);
        pick.array.emplace_back(*objects.back());
      }
    });
    scene.Frame();
    // An empty array must be accepted and leaves nothing shown, hence the smaller of the count and
    // 1.
    EXPECT_EQ(std::ranges::count_if(objects, &SceneObject::IsActive), std::min(count, 1));
    (void)pick;
  }
}

}  // namespace
}  // namespace lumo
