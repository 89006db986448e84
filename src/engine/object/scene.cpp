/*
 * Owns the scene's objects and components and decides when their hooks run. Enlist and Delist keep
 * the per-frame lists in step with liveness, and a component's frame hooks wait until its OnStart
 * has run. Destruction has two stages: what is destroyed goes to the graveyard, and
 * CollectDestroyed frees it later. Raw pointers held during a pass of hooks rely on that delay.
 */
#include "engine/object/scene.h"

#include <stdexcept>

#include "engine/core/run.h"
#include "engine/object/call_hook.h"
#include "engine/object/running_routine.h"

namespace lumo {
namespace {

// Goes depth first, parents before children; an inactive object hides its whole subtree.
template <class Visit>
void VisitActive(const std::vector<SceneObject*>& objects, const Visit& visit) {
  for (SceneObject* object : objects) {
    if (!object->IsActive()) continue;
    visit(*object);
    VisitActive(object->Children(), visit);
  }
}

}  // namespace

Scene& Scene::Current() { return PerRun<Scene>(); }

void Scene::Load(const std::function<void(Scene&)>& build) {
  // Walks a copy, since destroying a root changes m_roots.
  for (SceneObject* root : std::vector(m_roots)) {
    if (!root->IsKeptAcrossLoads()) root->DestroyNow();
  }
  m_loading = true;
  // If `build` throws, what it had made by then is still activated below.
  Faults::Guard("the scene's composition", [&] { build(*this); });
  m_loading = false;

  std::vector<Component*> components;
  for (SceneObject* root : m_roots) root->MarkActivity(components);
  // Two passes, so that an OnEnable can rely on every OnCreate having run. Both check the
  // component's state again, because an earlier hook may have finished it or deactivated its
  // object.
  for (Component* component : components) component->Create();
  for (Component* component : components) component->UpdateLiveness();
  sig_loaded.Emit();
}

SceneObject& Scene::AddRoot(std::string name) { return Create(std::move(name), nullptr, true); }

SceneObject& Scene::Create(std::string name, SceneObject* parent, bool active) {
  if (parent && parent->m_destroyed) {
    throw std::logic_error("\"" + parent->Name() + "\" has been destroyed");
  }
  auto* object = new SceneObject(std::move(name));
  // The map owns the object and is keyed by its address, which is how Bury finds it.
  m_objects.emplace(object, std::unique_ptr<Tracked>(object));
  object->m_parent = parent;
  object->Siblings().push_back(object);
  object->InheritLayer();
  // Comes last, when the parent, the sibling list and the layer are in place.
  object->SetActive(active);
  return *object;
}

SceneObject* Scene::Find(std::string_view name) const {
  SceneObject* found = nullptr;
  VisitActive(m_roots, [&](SceneObject& object) {
    if (!found && object.Name() == name) found = &object;
  });
  return found;
}

std::vector<SceneObject*> Scene::FindTagged(std::string_view tag) const {
  std::vector<SceneObject*> found;
  VisitActive(m_roots, [&](SceneObject& object) {
    if (object.Tag() == tag) found.push_back(&object);
  });
  return found;
}

bool Scene::SendMessage(std::string_view objectName, std::string_view method,
                        std::string_view argument) {
  const SceneObject* object = Find(objectName);
  if (!object) return false;
  // A hook may change the object's components, hence the copy. One finished meanwhile is still in
  // the graveyard, so its flag can be read.
  for (Component* component : std::vector(object->Components())) {
    if (!component->m_finished) CallHook(*component, &Component::OnMessage, method, argument);
  }
  return true;
}

void Scene::Enlist(Component& component) {
  // A component disabled and enabled again before its start can be listed twice; Start lets only
  // the first call through.
  if (!component.m_started) m_unstarted.emplace_back(component);
  if (component.m_frame.wanted) {
    m_frameLists[component.FrameOrder()].Add(component, component.m_frame.place);
  }
  if (component.m_lateFrame.wanted) m_lateFrameList.Add(component, component.m_lateFrame.place);
  if (component.m_overlay.wanted) m_overlayList.Add(component, component.m_overlay.place);
}

void Scene::Delist(Component& component) {
  // FrameOrder must return the same value as at Enlist, because the place is an index into that
  // one list.
  if (component.m_frame.wanted)
    m_frameLists[component.FrameOrder()].Remove(component.m_frame.place);
  // Needs no test of `wanted`, as Remove ignores a component that was never added.
  m_lateFrameList.Remove(component.m_lateFrame.place);
  m_overlayList.Remove(component.m_overlay.place);
}

void Scene::Start(Component& component) {
  if (!std::exchange(component.m_started, true)) CallHook(component, &Component::OnStart);
}

void Scene::RunStartHooks() {
  // By index, because what an OnStart enables starts in the same pass.
  for (size_t i = 0; i < m_unstarted.size(); ++i) {
    Component* component = m_unstarted[i].Get();
    if (component && component->m_live && Runs(component->Object())) Start(*component);
  }
  // Those that are live but held back by Runs stay listed and are tried again in the next pass.
  std::erase_if(m_unstarted, [](const Ref<Component>& component) {
    return !component || component->m_started || !component->m_live;
  });
}

void Scene::RunHooks(ActiveList<Component>& list, void (Component::*hook)()) {
  list.ForEach([&](Component& component) {
    // A component enabled after this frame's start pass is already in the list, but is skipped
    // until it has started.
    if (component.m_started && Runs(component.Object())) CallHook(component, hook);
  });
}

void Scene::RunFrameHooks() {
  for (auto& [order, list] : m_frameLists) RunHooks(list, &Component::OnFrame);
}

void Scene::RunLateFrameHooks() { RunHooks(m_lateFrameList, &Component::OnLateFrame); }

void Scene::RunOverlayHooks() { RunHooks(m_overlayList, &Component::OnOverlay); }

void Scene::Broadcast(const std::function<void(Component&)>& hook) {
  for (Component* component : FindAll<Component>()) {
    // Checked at each call, since an earlier component's hook may have switched this one off.
    if (component->m_live) CallHook(*component, hook);
  }
}

void Scene::Bury(const Tracked& destroyed) {
  // Extracting moves ownership without destroying anything, so code still running inside the
  // object or component can finish.
  auto entry = m_objects.extract(&destroyed);
  if (!entry) entry = m_components.extract(&destroyed);
  m_graveyard.push_back(std::move(entry.mapped()));
}

void Scene::CollectDestroyed() {
  // An OnDestroy may doom more, so this repeats until both lists stay empty. Taking each list out
  // first sends additions to a fresh one.
  while (!m_doomedComponents.empty() || !m_doomedObjects.empty()) {
    for (const Ref<Component>& component : std::exchange(m_doomedComponents, {})) {
      // Empty if the component was doomed twice or has already gone with its object.
      if (component) component->Finish();
    }
    for (const Ref<SceneObject>& object : std::exchange(m_doomedObjects, {})) {
      if (object) object->DestroyNow();
    }
  }
  // Routines go first: their locals may still point into the components they ran on.
  RunningRoutine::FreeEnded();
  m_graveyard.clear();
}

// Depends on DestroyNow taking each root out of m_roots, without which the loop would not end.
void Scene::Clear() {
  while (!m_roots.empty()) m_roots.back()->DestroyNow();
  CollectDestroyed();
}

}  // namespace lumo
