/*
 * Checks how objects, routines, signals, pools and transforms behave as frames pass and as objects
 * end. Probe is the shared component: it writes its hooks to a list and can run an action on a
 * trigger or on each frame of a routine. Most tests move time with the scene's Frame and Step,
 * while the paused one calls the simulation's phases itself, in order. Results come back through
 * pointers and captured references to locals of the test.
 */
#include <gmock/gmock.h>

#include "engine/animation/tween.h"
#include "engine/core/time.h"
#include "engine/host/simulation.h"
#include "engine/object/object_pool.h"
#include "engine/object/physics.h"
#include "support/bare_scene.h"

namespace lumo {
namespace {

using testing::ElementsAre;
using Lines = std::vector<std::string>;

class Probe : public Component {
 public:
  // Tests that do not look at the hooks leave this null, and Note then records nothing.
  Lines* lines = nullptr;
  int order = 0;
  Action onTrigger;

  void Note(std::string_view what) const {
    if (lines) lines->push_back(Object().Name() + " " + std::string(what));
  }
  Routine Repeat(Action action) {
    // Too long for a string's inline buffer, so it owns heap memory that lives as long as the
    // routine's frame. If an action that ends the object freed the frame at once, the read after
    // it would touch freed memory.
    const std::string onTheHeap(100, 'x');
    while (true) {
      co_await NextFrame();
      action();
      EXPECT_EQ(onTheHeap.back(), 'x');
    }
  }

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFrame() override { Note("frame"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnTriggerEnter(Collider&) override { onTrigger(); }
  int FrameOrder() const override { return order; }
};

TEST(Lifetime, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame) {
  Lines lines;
  BareScene scene;
  const Template pair("A", [&](SceneObject& root) {
    root.Add<Probe>().lines = &lines;
    auto& child = root.AddChild("B").Add<Probe>();
    child.lines = &lines;
    // A lower order runs first: B's frame comes before A's, while the other hooks still run parent
    // first.
    child.order = -1;
  });
  const Ref<SceneObject> root = pair.Instantiate();
  // Asked for before the first frame, yet the object still starts and has its frame before it is
  // disabled and destroyed.
  root->Destroy();
  EXPECT_TRUE(root);
  scene.Frame();
  EXPECT_THAT(
      lines, ElementsAre("A create", "B create", "A enable", "B enable", "A start", "B start",
                         "B frame", "A frame", "A disable", "B disable", "A destroy", "B destroy"));
  EXPECT_THROW(root->Name(), std::logic_error);

  // The old reference must stay empty and not come to mean the new object.
  Scene::Current().AddRoot("takes the freed slot");
  EXPECT_FALSE(root);
}

TEST(Lifetime, AnObjectMayEndItselfFromAnyOfItsCallbacks) {
  using Ending = void (*)(SceneObject&);
  const Ending endings[] = {[](SceneObject& object) { object.SetActive(false); },
                            [](SceneObject& object) { object.Destroy(); },
                            [](SceneObject& object) { object.DestroyNow(); }};
  for (const std::string_view source : {"routine", "tween", "trigger", "signal"}) {
    for (const Ending end : endings) {
      BareScene scene;
      Probe& probe = scene.Add<Probe>();
      // The probe reference dangles once the object is gone, so the checks after the step go
      // through this one.
      const Ref<SceneObject> object = probe.Object();
      int calls = 0;
      const Action act = [&] {
        end(probe.Object());
        // Reads the object after ending it: even after DestroyNow it must stay readable until the
        // callback returns.
        calls += probe.Object().Name() == "Test";
      };
      Signal<> signal;
      if (source == "routine") probe.StartRoutine(probe.Repeat(act));
      // The tween lasts 0.02 seconds, so it completes within the 0.1 stepped below.
      if (source == "tween") tween::Scale(*object, Vec3(2), 0.02f).OnComplete(act);
      if (source == "signal") signal.Connect(probe, act);
      if (source == "trigger") {
        probe.onTrigger = act;
        object->Add<BoxCollider>().isTrigger = true;
        scene.Add<BoxCollider>();
      }
      signal.Emit();
      scene.Step(0.1);
      // A destroyed listener must not be called again. One that is only deactivated gets no second
      // signal here, so the test does not settle whether it would hear it.
      if (!object) signal.Emit();
      EXPECT_EQ(calls, 1) << source;
      EXPECT_TRUE(!object || !object->IsActive()) << source;
    }
  }
}

TEST(Lifetime, ASignalMayBeChangedOrDestroyedByItsListeners) {
  BareScene scene;
  scene.expectedFaults = 1;
  Tracked first, second, third;
  auto signal = std::make_unique<Signal<int>>();
  std::vector<int> heard;
  // Disconnecting the second listener takes effect within the same emission, the listener added
  // here is not called in it, and the exception, the one expected fault, does not stop the third.
  // Only 3 is heard.
  signal->Connect(first, [&](int) {
    signal->Disconnect(second);
    signal->Connect(first, [&](int) { heard.push_back(0); });
    throw std::runtime_error("stops nobody else");
  });
  signal->Connect(second, [&](int) { heard.push_back(2); });
  signal->Connect(third, [&](int value) {
    signal.reset();
    // The signal is already destroyed here, but this listener and what it captured must last until
    // it returns.
    heard.push_back(value);
  });
  signal->Emit(3);
  EXPECT_THAT(heard, ElementsAre(3));
}

Routine Inner(Lines* lines, bool fail) {
  co_await Seconds(1);
  if (fail) throw std::runtime_error("inner");
  lines->push_back("inner");
}

Routine Outer(Lines* lines, Pending<std::string> answer) {
  co_await WaitUntil([] { return true; });
  lines->push_back("at once");
  co_await Inner(lines, false);
  lines->push_back(co_await answer);
  co_await Inner(lines, true);
  lines->push_back("not reached");
}

TEST(Routine, NestsWaitsOnGameTimeAndReportsWhatEscapes) {
  Lines lines;
  BareScene scene;
  scene.expectedFaults = 1;
  // The routine receives its own copy, yet the answer is given through this one, so copies must
  // share their state.
  const Pending<std::string> answer;
  const RoutineHandle routine = scene.Add<Probe>().StartRoutine(Outer(&lines, answer));
  Time::SetScale(0.5f);
  // At half speed 119 frames make 119 / 120 of a game second, just short of Inner's wait. The next
  // frame completes it.
  scene.Step(119.0 / 60);
  EXPECT_THAT(lines, ElementsAre("at once"));
  scene.Frame();
  EXPECT_THAT(lines, ElementsAre("at once", "inner"));
  answer.Callback()("answer");
  // Three seconds are 1.5 of game time, enough for the last Inner to end its wait and throw. The
  // exception leaves Outer too, before its last line, and counts as the expected fault.
  scene.Step(3);
  EXPECT_THAT(lines, ElementsAre("at once", "inner", "answer"));
  EXPECT_FALSE(routine.IsRunning());
}

TEST(Lifetime, APausedFrameRunsOnlyMarkedTrees) {
  BareScene scene;
  Probe &game = scene.Add<Probe>(), &ad = scene.Add<Probe>();
  ad.Object().RunWhilePaused();
  int gameSteps = 0, adSteps = 0;
  game.StartRoutine(game.Repeat([&] { ++gameSteps; }));
  ad.StartRoutine(ad.Repeat([&] { ++adSteps; }));
  // The frame is 5 seconds long and paused: real time moves to 5, game time stays at 0, and only
  // the marked object's routine takes a step.
  simulation::BeginFrame(5, true);
  simulation::Simulate();
  simulation::EndFrame();
  EXPECT_EQ(std::pair(gameSteps, adSteps), std::pair(0, 1));
  EXPECT_EQ(std::pair(Time::Now(), Time::Real()), std::pair(0.0, 5.0));
}

TEST(ObjectPool, ReusesFreeCopiesBeforeItGrows) {
  BareScene scene;
  scene.Add<ObjectPool>([](ObjectPool& pool) {
    pool.source = Template("Note", [](SceneObject&) {});
    pool.size = 2;
  });
  ObjectPool& pool = *ObjectPool::Find("Note");
  SceneObject& first = pool.Take(Vec3(0));
  pool.Take(Vec3(0));
  // Deactivating a copy is all it takes to give it back. The next Take reuses it at the new
  // position, and the one after that finds none free, so the pool grows from 2 to 3.
  first.SetActive(false);
  EXPECT_EQ(&pool.Take(Vec3(1, 2, 3)), &first);
  EXPECT_EQ(first.GetTransform().Position(), Vec3(1, 2, 3));
  pool.Take(Vec3(0));
  EXPECT_EQ(pool.Count(), 3);
}

TEST(Transform, KeepsItsWorldPlacementWhenAskedTo) {
  BareScene scene;
  SceneObject &parent = Scene::Current().AddRoot("Parent"),
              &child = Scene::Current().AddRoot("Child");
  parent.GetTransform().SetLocalEuler({10, 20, 90});
  parent.GetTransform().SetLocalScale(2);
  child.GetTransform().SetLocalPosition({3, 4, 5});
  child.GetTransform().SetLocalEuler({30, 200, 40});
  child.SetParent(&parent, true);
  // Attaching left the child at (3, 4, 5), so this shift puts it at (4, 4, 5). The parent is
  // turned by 90 degrees, so the same shift along its own axes would go elsewhere.
  parent.GetTransform().Translate({1, 0, 0}, Space::World);
  EXPECT_LT(glm::distance(child.GetTransform().Position(), Vec3(4, 4, 5)), 1e-4f);
  EXPECT_LT(glm::distance(ToEuler(child.GetTransform().Rotation()), Vec3(30, 200, 40)), 1e-2f);
}

}  // namespace
}  // namespace lumo
