// The one scene: it owns every object, and calls their components' hooks in order.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/object/scene_object.h"

namespace lumo {

class Scene {
 public:
  static Scene& Current();

  /// Destroys the roots that are not kept, runs `build` with every hook held back, then activates
  /// what it made, all together.
  void Load(const std::function<void(Scene&)>& build);
  Signal<> sig_loaded;

  SceneObject& AddRoot(std::string name);
  const std::vector<SceneObject*>& Roots() const { return m_roots; }
  size_t ObjectCount() const { return m_objects.size(); }

  // Searches walk the whole tree and see only active objects.

  SceneObject* Find(std::string_view name) const;
  std::vector<SceneObject*> FindTagged(std::string_view tag) const;
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> found;
    for (const SceneObject* root : m_roots) root->Collect(found, false);
    return found;
  }
  template <class T>
  T* FindFirst() const {
    const std::vector<T*> found = FindAll<T>();
    return found.empty() ? nullptr : found.front();
  }

  /// Calls OnMessage on the components of the object of that name. False if there is none.
  bool SendMessage(std::string_view objectName, std::string_view method, std::string_view argument);

  // For the host.

  /// While paused, only trees marked RunWhilePaused get their per-frame hooks and routines.
  bool IsPaused() const { return m_paused; }
  void SetPaused(bool paused) { m_paused = paused; }
  bool Runs(const SceneObject& object) const { return !m_paused || object.RunsWhilePaused(); }

  void RunStartHooks();
  void RunFrameHooks();
  void RunLateFrameHooks();
  void RunOverlayHooks();
  /// Calls `hook` on every active, enabled component, in tree order.
  void Broadcast(const std::function<void(Component&)>& hook);
  /// Carries out the frame's destructions, and frees their memory.
  void CollectDestroyed();
  /// Destroys every object. It must come before EndRun, while the engine's other parts still stand.
  void Clear();

 private:
  friend class Component;
  friend class SceneObject;
  friend class Template;

  SceneObject& Create(std::string name, SceneObject* parent, bool active);
  void Enlist(Component& component);
  void Delist(Component& component);
  void Start(Component& component);
  void RunHooks(ActiveList<Component>& list, void (Component::*hook)());
  void Bury(const Tracked& destroyed);

  std::unordered_map<const Tracked*, std::unique_ptr<Tracked>> m_objects, m_components;
  std::vector<SceneObject*> m_roots;
  std::map<int, ActiveList<Component>> m_frameLists;
  ActiveList<Component> m_lateFrameList, m_overlayList;
  std::vector<Ref<Component>> m_unstarted, m_doomedComponents;
  std::vector<Ref<SceneObject>> m_doomedObjects;
  std::vector<std::unique_ptr<Tracked>> m_graveyard;
  bool m_loading = false;
  bool m_paused = false;
};

}  // namespace lumo
