/*
 * Hides and shows groups by local scale, 0 or 1, with `rd` as the index of the current group and
 * `co` as its objects. OnStart hides the groups and fills `co`, which the timed switch needs, so
 * it must run before randomShow. From then on randomShow and Reset start each other in turn, which
 * keeps the timer going.
 */
#include "gameplay/leftovers/show_off_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/object/scene.h"
#include "engine/object/scene_object.h"
#include "engine/object/transform.h"

namespace lumo {

std::vector<Ref<SceneObject>> ShowOffManager::Group(int index) const {
  std::vector<Ref<SceneObject>> group;
  if (index < 0 || index >= std::ssize(OnScreenObjects)) return group;
  for (SceneObject* object : Scene::Current().FindTagged(OnScreenObjects[index]))
    group.emplace_back(object);
  return group;
}

void ShowOffManager::OnStart() {
  co = Group(rd);
  for (size_t i = 0; i < OnScreenObjects.size(); ++i)
    for (const Ref<SceneObject>& object : Group(static_cast<int>(i)))
      object->GetTransform().SetLocalScale(0);
}

void ShowOffManager::randomShow() {
  WaitTime = Random::Range(0.0f, 2.0f);
  StartRoutine(Reset(WaitTime));
}

Routine ShowOffManager::Reset(float Count) {
  co_await Seconds(Count);
  if (!co.empty()) Switch();
  randomShow();
}

void ShowOffManager::show() { Switch(); }

void ShowOffManager::Switch() {
  // The groups come from the tags present, up to four of them.
  const int groups = std::min<int>(4, static_cast<int>(OnScreenObjects.size()));
  // The draw below repeats until it differs from `rd`, so it needs two groups to choose from, or
  // it might never end.
  if (groups < 2) return;
  for (const Ref<SceneObject>& object : co)
    if (object) object->GetTransform().SetLocalScale(0);
  int next = rd;
  while (next == rd) next = Random::Range(0, groups);
  rd = next;
  co = Group(rd);
  Log::Info("{}", co.size());
  for (const Ref<SceneObject>& object : co)
    if (object) object->GetTransform().SetLocalScale(1);
}

}  // namespace lumo
