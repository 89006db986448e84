/*
 * Queues the roots of layout trees that need work, and lays each out with two walks per axis, from
 * the leaves up and then from the root down. A mark climbs from the changed object to the top of
 * an unbroken chain of parents with controllers, and RebuildMarkedLayouts later empties the queue.
 */
#include "engine/ui/layout_controller.h"

#include "engine/core/run.h"
#include "engine/object/scene_object.h"

namespace lumo::ui {
namespace {

struct LayoutQueue {
  std::vector<Ref<SceneObject>> roots;
  const SceneObject* rebuilding = nullptr;
};

bool IsControlled(const SceneObject* object) { return object && object->Get<LayoutController>(); }

void RunControllers(const SceneObject& object, void (LayoutController::*pass)(Axis), Axis axis) {
  for (size_t i = 0; i < object.Components().size(); ++i) {
    auto* controller = dynamic_cast<LayoutController*>(object.Components()[i]);
    if (controller && controller->IsEnabled()) (controller->*pass)(axis);
  }
}

void SizeFromLeaves(const SceneObject& object, Axis axis) {
  for (const SceneObject* child : object.Children()) {
    if (child->IsActiveSelf()) SizeFromLeaves(*child, axis);
  }
  // After the children, because a controller may size its object from the sizes they have just
  // taken.
  RunControllers(object, &LayoutController::ControlSelf, axis);
}

void PlaceFromRoot(const SceneObject& object, Axis axis) {
  // Again, because the parent may have just resized it.
  RunControllers(object, &LayoutController::ControlSelf, axis);
  RunControllers(object, &LayoutController::ControlChildren, axis);
  for (const SceneObject* child : object.Children()) {
    if (child->IsActiveSelf()) PlaceFromRoot(*child, axis);
  }
}

}  // namespace

void LayoutController::OnEnable() { MarkLayoutForRebuild(Object()); }

void LayoutController::OnDisable() { MarkLayoutForRebuild(Object()); }

void MarkLayoutForRebuild(SceneObject& object) {
  SceneObject* root = &object;
  while (IsControlled(root->Parent())) root = root->Parent();
  if (!root->IsActive() || !IsControlled(root)) return;

  auto& queue = PerRun<LayoutQueue>();
  // A rebuild resizes rectangles, which marks them again; without this test a layout could queue
  // itself anew whenever it ran.
  if (queue.rebuilding && root->IsUnder(*queue.rebuilding)) return;
  const Ref<SceneObject> marked = root;
  if (std::ranges::find(queue.roots, marked) == queue.roots.end()) queue.roots.push_back(marked);
}

void RebuildLayout(SceneObject& root) {
  auto& queue = PerRun<LayoutQueue>();
  // Put back below, so that a rebuild begun inside another does not clear the outer one's entry.
  const SceneObject* outer = std::exchange(queue.rebuilding, &root);
  Faults::Guard("a layout", [&] {
    for (const Axis axis : {kHorizontal, kVertical}) {
      SizeFromLeaves(root, axis);
      PlaceFromRoot(root, axis);
    }
  });
  queue.rebuilding = outer;
}

void RebuildMarkedLayouts() {
  // Taking the whole list leaves an empty one for marks made meanwhile, which wait for the next
  // call, and keeps this vector from growing during the loop.
  for (const Ref<SceneObject>& root : std::exchange(PerRun<LayoutQueue>().roots, {})) {
    if (root && root->IsActive()) RebuildLayout(*root);
  }
}

}  // namespace lumo::ui
