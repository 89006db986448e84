/*
 * Checks which colliders set off triggers, how often and in what order, and what rays and box
 * queries find. A Gate appends its height to the shared list when something enters it, so the list
 * tells both which gates were entered and when. MoveTo sets a position and runs one frame, which
 * makes each call one step of a path.
 */
#include "engine/object/physics.h"

#include <gmock/gmock.h>

#include "support/bare_scene.h"

namespace lumo {
namespace {

using testing::ElementsAre;

class Gate : public Component {
 public:
  explicit Gate(std::vector<float>* entered) : m_entered(entered) {}
  void OnTriggerEnter(Collider&) override { m_entered->push_back(GetTransform().Position().y); }

 private:
  std::vector<float>* m_entered;
};

struct Triggers : testing::Test {
  template <class Kind = BoxCollider>
  Collider& AddGate(float y) {
    Collider& gate = scene.Add<Kind>();
    gate.isTrigger = true;
    gate.size = {4, 0.01f, 1};
    gate.GetTransform().SetPosition({0, y, 0});
    gate.Object().Add<Gate>(&entered);
    return gate;
  }
  void MoveTo(Collider& body, Vec3 position) {
    body.GetTransform().SetPosition(position);
    scene.Frame();
  }

  // Declared before the scene so that it outlives the gates, which hold a pointer to it.
  std::vector<float> entered;
  BareScene scene;
};

TEST_F(Triggers, AFastColliderEntersEachThinTriggerOnceInTheOrderItPassed) {
  AddGate(-5);
  AddGate(5);
  AddGate<BoxCollider2D>(0);
  Collider& body = scene.Add<BoxCollider>();
  body.size = Vec3(0.01f);
  // The step from 15 to -15 jumps over the gates, so only a sweep finds them, and it meets 5
  // before -5 although -5 was added first. The 2D gate at 0 ignores the 3D body.
  for (const float y : {15, -15, -45}) MoveTo(body, {0, y, 0});
  EXPECT_THAT(entered, ElementsAre(5, -5));
}

TEST_F(Triggers, ASlowColliderEntersOnceAndAReusedOneIsNotSwept) {
  AddGate(0);
  Collider& body = scene.Add<BoxCollider>();
  // Steps of 0.1 keep the body inside the gate for several frames, which must count as one entry.
  for (float y = 2; y > -2; y -= 0.1f) MoveTo(body, {0, y, 0});
  body.Object().SetActive(false);
  // Switching off and on forgets the last position, so the jump from about -2 to 20 is not swept
  // through the gate at 0.
  body.Object().SetActive(true);
  MoveTo(body, {0, 20, 0});
  EXPECT_EQ(entered.size(), 1u);
}

TEST_F(Triggers, DepthSeparatesOnly3DColliders) {
  AddGate(1);
  AddGate<BoxCollider2D>(2);
  Collider &solid = scene.Add<BoxCollider>(), &flat = scene.Add<BoxCollider2D>();
  // Both bodies are 5 units away from the gates in depth, which parts the 3D pair and not the 2D
  // one.
  solid.GetTransform().SetPosition({0, 1, -5});
  MoveTo(flat, {0, 2, -5});
  EXPECT_THAT(entered, ElementsAre(2));
}

TEST_F(Triggers, QueriesSeeEnabledCollidersAndRaysTakeTheNearest) {
  Collider &low = AddGate(1), &high = AddGate(3);
  // The direction has length 2, but distances are in world units: from 10 down to the gate at 3 is
  // about 7, and a limit of 6 stops short of it.
  const Ray down{{0, 10, 0}, {0, -2, 0}};
  EXPECT_EQ(Physics::Raycast(down)->collider.Get(), &high);
  EXPECT_NEAR(Physics::Raycast(down)->distance, 7, 0.01f);
  EXPECT_FALSE(Physics::Raycast(down, 6));
  EXPECT_THAT(Physics::OverlapBox({Vec3(0), Vec3(2)}), ElementsAre(&low));
  high.SetEnabled(false);
  EXPECT_EQ(Physics::Raycast(down)->collider.Get(), &low);
}

}  // namespace
}  // namespace lumo
