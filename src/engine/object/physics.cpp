/*
 * Answers box, ray and point queries by walking the enabled colliders, and raises trigger events
 * in three stages. The step first records each collider's box and its travel since the last step,
 * then collects the meetings of triggers with bodies, and only then sorts them and calls the
 * hooks. Hooks can therefore enable, disable or move colliders without disturbing the walk or the
 * pairs already found.
 */
#include "engine/object/physics.h"

#include "engine/core/run.h"
#include "engine/object/call_hook.h"
#include "engine/object/scene_object.h"

namespace lumo {
namespace {

/// A collider's passage through this frame.
struct Passage {
  Collider* collider;
  Box box;
  Vec3 travel;
  bool swept;
  bool is2D;
};

struct Meeting {
  float when;
  Collider* trigger;
  Collider* body;
};

/// Kept from frame to frame, so that a step allocates nothing.
struct Workspace {
  std::vector<Passage> triggers, bodies;
  std::vector<Meeting> meetings;
  std::vector<Ref<Collider>> wereInside;
};

ActiveList<Collider>& Colliders() { return PerRun<ActiveList<Collider>>(); }

/// The fraction of the frame at which the two first touch.
std::optional<float> FirstTouch(const Passage& trigger, const Passage& body) {
  // Seen from the trigger, the body is a point moving towards a box grown by the body's half-size.
  // With half-sizes of 1, a trigger at 0 and a body going from 5 to -5, the grown half-size is 2
  // and they touch at 0.3.
  if (trigger.swept && body.swept) {
    const Vec3 travel = body.travel - trigger.travel;
    const Box reach{trigger.box.center, trigger.box.halfSize + body.box.halfSize};
    if (const auto when = reach.Entry(body.box.center - travel, travel, 1)) {
      // The entry is negative when the two already overlapped at the start of the frame.
      return std::max(*when, 0.0f);
    }
  }
  // Without a previous position for both, only the final boxes count, and the touch is placed at
  // the frame's end.
  return trigger.box.Overlaps(body.box) ? std::optional(1.0f) : std::nullopt;
}

void Notify(const Collider& collider, Collider& other) {
  // Walks a copy, because a hook may add or remove components; the Refs let those destroyed
  // meanwhile be skipped.
  for (const Ref<Component> component : std::vector(collider.Object().Components())) {
    if (component && component->IsActiveAndEnabled()) {
      CallHook(*component, &Component::OnTriggerEnter, other);
    }
  }
}

}  // namespace

std::vector<Collider*> Physics::OverlapBox(const Box& box) {
  std::vector<Collider*> found;
  Colliders().ForEach([&](Collider& collider) {
    if (!collider.Is2D() && collider.WorldBox().Overlaps(box)) found.push_back(&collider);
  });
  return found;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance) {
  std::optional<RaycastHit> nearest;
  Colliders().ForEach([&](Collider& collider) {
    if (collider.Is2D()) return;
    const auto distance = collider.Raycast(ray, maxDistance);
    // At equal distances the collider enabled first is kept.
    if (!distance || (nearest && nearest->distance <= *distance)) return;
    nearest = {collider, ray.origin + glm::normalize(ray.direction) * *distance, *distance};
  });
  return nearest;
}

Collider* Physics::OverlapPoint2D(Vec2 point) {
  Collider* found = nullptr;
  Colliders().ForEach([&](Collider& collider) {
    // A box of no size stands for the point. Its z of 0 matches the flattened z of 2D boxes.
    if (!found && collider.Is2D() && collider.WorldBox().Overlaps({Vec3(point, 0)})) {
      found = &collider;
    }
  });
  return found;
}

void Physics::StepTriggers() {
  auto& [triggers, bodies, meetings, wereInside] = PerRun<Workspace>();
  triggers.clear();
  bodies.clear();
  meetings.clear();

  Colliders().ForEach([](Collider& collider) {
    Workspace& workspace = PerRun<Workspace>();
    const Box box = collider.WorldBox();
    // Stores this step's centre for the next one while taking out the last; a collider just
    // enabled has none, so its travel is zero.
    const std::optional<Vec3> last = std::exchange(collider.m_lastCenter, box.center);
    (collider.isTrigger ? workspace.triggers : workspace.bodies)
        .push_back({&collider, box, box.center - last.value_or(box.center), last.has_value(),
                    collider.Is2D()});
  });

  for (const Passage& trigger : triggers) {
    std::vector<Ref<Collider>>& inside = trigger.collider->m_inside;
    // The last step's visitors move to the workspace, and m_inside is filled afresh.
    wereInside.swap(inside);
    inside.clear();
    for (const Passage& body : bodies) {
      const auto when = body.is2D == trigger.is2D ? FirstTouch(trigger, body) : std::nullopt;
      if (!when) continue;
      const Ref<Collider> visitor = body.collider;
      // Only a body that ends the frame inside is remembered. One that passed right through can
      // meet the trigger again on its next crossing.
      if (trigger.box.Overlaps(body.box)) inside.push_back(visitor);
      // A body enabled again since the last step may still be in the old list, so an unswept one
      // counts as new regardless.
      if (!body.swept || std::ranges::find(wereInside, visitor) == wereInside.end()) {
        meetings.push_back({*when, trigger.collider, body.collider});
      }
    }
  }

  // Stability keeps meetings of equal time in the order of the triggers' enabling, then the
  // bodies'.
  std::ranges::stable_sort(meetings, {}, &Meeting::when);
  for (const auto& [when, trigger, body] : meetings) {
    // An earlier meeting may have switched either off.
    if (!trigger->IsActiveAndEnabled() || !body->IsActiveAndEnabled()) continue;
    Notify(*trigger, *body);
    Notify(*body, *trigger);
  }
}

}  // namespace lumo
