/*
 * Checks curves, tweens, the animator and the clip player by stepping a bare scene through chosen
 * frame times and reading an object's local x. Each expected position can be worked out by hand
 * from the elapsed time, the speed and the easing. Callbacks count or record what they see, since
 * when and how often they run matters as much as the final pose.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/curve.h"
#include "engine/animation/tween.h"
#include "support/bare_scene.h"

namespace lumo {
namespace {

using testing::ElementsAre;

float X(const SceneObject& object) { return object.GetTransform().LocalPosition().x; }

TEST(Curve, HoldsItsEndsStepsAndEasesIntoEachKey) {
  // Given out of order, with a step at 2 and an ease into the last key.
  const Curve curve{{3, 10, Ease::InQuad}, {0, 4}, {2, 6}, {2, 8}};
  // Of two keys at time 2, the first given ends the stretch before it and the second starts the
  // one after. At 1 the value is halfway from 4 to 6, so 5. At 2.5 the progress is 0.5, which
  // InQuad squares to 0.25, giving 8 + 0.25 * 2 = 8.5.
  const std::pair<float, float> samples[] = {{-1, 4}, {0, 4},       {1, 5},  {1.999f, 5.999f},
                                             {2, 8},  {2.5f, 8.5f}, {3, 10}, {9, 10}};
  for (const auto& [time, value] : samples) EXPECT_NEAR(curve.Evaluate(time), value, 1e-3f) << time;
  EXPECT_EQ(Curve().Evaluate(1), 0);

  for (int ease = 0; ease <= static_cast<int>(Ease::OutBack); ++ease) {
    EXPECT_EQ(Evaluate(static_cast<Ease>(ease), 0), 0) << ease;
    EXPECT_EQ(Evaluate(static_cast<Ease>(ease), 1), 1) << ease;
  }
  // The Back eases leave the range from 0 to 1 on the way, so a caller cannot count on staying
  // between its two values.
  EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1);
}

TEST(Tween, WaitsItsDelayLoopsBackAndCompletesOnce) {
  BareScene scene;
  SceneObject& object = Scene::Current().AddRoot("Mover");
  int completions = 0;
  const Tween tween = tween::LocalMove(object, {8, 0, 0}, 1)
                          .SetEase(Ease::Linear)
                          .SetDelay(1)
                          .SetLoops(2, LoopType::Yoyo)
                          .OnComplete([&] { ++completions; });
  // The first two frames use up the delay of one second. Then come one second out (4, 8) and one
  // second back (4, 0), which are the two loops; the delay is not repeated between them.
  for (const float x : {0, 0, 4, 8, 4, 0, 0}) {
    scene.Frame(0.5);
    EXPECT_FLOAT_EQ(X(object), x);
  }
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween.IsPlaying());
}

TEST(Tween, KilledOrOrphanedNeverCompletes) {
  BareScene scene;
  SceneObject &object = Scene::Current().AddRoot("A"), &doomed = Scene::Current().AddRoot("B");
  const Action fail = [] { ADD_FAILURE(); };
  tween::DelayedCall(object, 1, fail).Kill();
  tween::Scale(doomed, Vec3(2), 1).OnComplete(fail);
  // The target of this one lives on, and it is the tie to `doomed` that ends it.
  tween::Scale(object, Vec3(2), 1).TieTo(doomed).OnComplete(fail);
  doomed.Destroy();
  // Two seconds outlast each of the one-second tweens, so a survivor would have completed by now.
  scene.Step(2);
}

TEST(Tween, ASequenceKeepsItsOrderThroughOneLongFrame) {
  BareScene scene;
  SceneObject& object = Scene::Current().AddRoot("Mover");
  std::vector<float> seen;
  Sequence(object)
      .Append(tween::LocalMove(object, {10, 0, 0}, 1))
      .Join(tween::Scale(object, Vec3(3), 2))
      .AppendCallback([&] {
        seen = {X(object), object.GetTransform().LocalScale().x};
      })
      .Append(tween::LocalMove(object, {20, 0, 0}, 1).SetEase(Ease::Linear));
  // One frame crosses three steps. The move ends at 1 s, but the joined scale holds the callback
  // back until 2 s, where it sees x 10 and scale 3. The remaining 0.5 s carries the second move
  // halfway from 10 to 20.
  scene.Frame(2.5);
  EXPECT_THAT(seen, ElementsAre(10, 3));
  EXPECT_FLOAT_EQ(X(object), 15);
}

// One second long, and an offset from the rest position, not a position: with the object at 100, a
// distance of 4 ends at 104.
ClipPtr Slide(float distance, bool loop = false) {
  return MakeClip({1, loop, {{"", Property::OffsetX, {{0, 0}, {1, distance}}}}});
}

TEST(Animator, FollowsTriggersAndIntegersAndReturnsToRest) {
  BareScene scene;
  auto& animator = scene.Add<Animator>([](Animator& a) {
    a.GetTransform().SetLocalPosition({100, 0, 0});
    a.states = {{"Idle", Slide(4, true)}, {"Pose", Slide(-8), "Idle"}, {"Still"}};
    a.triggers = {{"Up", "Pose"}};
    a.conditions = {{"State", 1, "Still"}};
  });
  // Idle loops each second, so 1.25 s is a quarter into its second round: 100 + 4 / 4 = 101.
  scene.Frame(1.25);
  EXPECT_FLOAT_EQ(X(animator.Object()), 101);

  animator.SetTrigger("Up");
  animator.speed = 2;
  // At double speed a 0.25 s frame covers half of Pose, so x is 100 - 4 = 96. The next such frame
  // finishes it, and the state named third in its entry takes over.
  scene.Frame(0.25);
  EXPECT_FLOAT_EQ(X(animator.Object()), 96);
  scene.Frame(0.25);
  EXPECT_EQ(animator.CurrentState(), "Idle");

  scene.Frame(0.25);
  // Takes effect at once, with no frame before the check. "Still" has no clip, so the offset goes
  // and x is back at 100.
  animator.SetInteger("State", 1);
  EXPECT_FLOAT_EQ(X(animator.Object()), 100);
}

TEST(ClipPlayer, RaisesEachEventOnceAndHoldsItsLastPose) {
  BareScene scene;
  int events = 0;
  AnimationClip clip = *Slide(6);
  for (const float time : {0.0f, 0.5f, 1.0f})
    clip.events.push_back({time, [&](auto&) { ++events; }});
  auto& player = scene.Add<ClipPlayer>();
  player.AddClip("Show", MakeClip(clip));
  EXPECT_FALSE(player.Play("Missing"));
  player.Play("Show");
  // Eight frames make two seconds, twice the clip's length, so an event raised again after the end
  // would push the count past 3.
  for (int i = 0; i < 8; ++i) scene.Frame(0.25);
  EXPECT_EQ(events, 3);
  EXPECT_FALSE(player.IsPlaying("Show"));
  EXPECT_FLOAT_EQ(X(player.Object()), 6);
}

}  // namespace
}  // namespace lumo
