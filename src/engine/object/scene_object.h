// A named node of the scene's tree, carrying a transform and components.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/transform.h"

namespace lumo {

class Template;

/// The scene owns every object; keep a Ref to one. A destroyed object's memory stays until the
/// frame ends, so code that destroys its own object may run on to its return.
class SceneObject final : public Tracked {
 public:
  ~SceneObject() override;

  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  const std::string& Tag() const { return m_tag; }
  void SetTag(std::string_view tag) { m_tag = tag; }
  Transform& GetTransform() { return m_transform; }
  const Transform& GetTransform() const { return m_transform; }

  /// Decides which cameras see the object. One that sets no layer takes its parent's.
  int Layer() const { return m_layer; }
  void SetLayer(int layer);

  /// The object's own switch.
  bool IsActiveSelf() const { return m_activeSelf; }
  /// On, and so is every object above it.
  bool IsActive() const { return m_active; }
  void SetActive(bool active);

  // The tree.

  SceneObject* Parent() const { return m_parent; }
  /// Copy this before a walk that adds, moves or at once destroys children.
  const std::vector<SceneObject*>& Children() const { return m_children; }
  SceneObject& AddChild(std::string name);
  /// Becomes the last child of `parent`, or a root.
  void SetParent(SceneObject* parent, bool keepWorldPlacement = false);
  void SetSiblingIndex(size_t index);
  /// A descendant by a path of names, such as "Body/Head"; this object for an empty path.
  SceneObject* Find(std::string_view path);
  /// True for `ancestor` itself too.
  bool IsUnder(const SceneObject& ancestor) const;

  // Components. T may be any base class or interface of the component.

  /// On an active object, the component's OnCreate and OnEnable run before this returns.
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Component& base = added;
    // Naming a hook gives Component's own only if no class in between overrides it.
    using Inherited = void (Component::*)();
    base.m_frame.wanted = !requires { requires std::same_as<decltype(&T::OnFrame), Inherited>; };
    base.m_lateFrame.wanted = !requires {
      requires std::same_as<decltype(&T::OnLateFrame), Inherited>;
    };
    base.m_overlay.wanted = !requires {
      requires std::same_as<decltype(&T::OnOverlay), Inherited>;
    };
    Attach(std::move(component));
    return added;
  }
  const std::vector<Component*>& Components() const { return m_components; }

  template <class T>
  T* Get() const {
    for (Component* component : m_components) {
      if (auto* found = dynamic_cast<T*>(component)) return found;
    }
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  /// On this object or the nearest above it.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !m_parent ? found : m_parent->GetInParents<T>();
  }
  /// On this object or the first below it, active or not.
  template <class T>
  T* GetInChildren() const {
    T* found = Get<T>();
    for (size_t i = 0; !found && i < m_children.size(); ++i) {
      found = m_children[i]->GetInChildren<T>();
    }
    return found;
  }
  /// On this object and below it, in tree order.
  template <class T>
  std::vector<T*> GetAllInChildren(bool includeInactive = true) const {
    std::vector<T*> found;
    Collect(found, includeInactive);
    return found;
  }

  // Lifetime.

  /// At the end of the frame.
  void Destroy();
  void DestroyChildren();
  void DestroyNow();
  /// The template this object was made from, if it is the root of one.
  const Template* Source() const { return m_source.get(); }

  /// A root that is kept stays when another scene is loaded.
  void KeepAcrossLoads() { m_kept = true; }
  bool IsKeptAcrossLoads() const { return m_kept; }
  /// Makes a root's whole tree go on running while the application is paused, on real time.
  void RunWhilePaused() { m_runsWhilePaused = true; }
  bool RunsWhilePaused() const;

 private:
  friend class Component;
  friend class Scene;
  friend class Template;

  explicit SceneObject(std::string name);

  template <class T>
  void Collect(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !m_active) return;
    for (Component* component : m_components) {
      if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
    for (const SceneObject* child : m_children) child->Collect(found, includeInactive);
  }

  void Attach(std::unique_ptr<Component> component);
  std::vector<SceneObject*>& Siblings();
  void InheritLayer();
  void UpdateActivity();
  void MarkActivity(std::vector<Component*>& affected);
  void MarkDestroyed(std::vector<SceneObject*>& tree);

  std::string m_name;
  std::string m_tag;
  Transform m_transform{*this};
  SceneObject* m_parent = nullptr;
  std::vector<SceneObject*> m_children;
  std::vector<Component*> m_components;
  std::shared_ptr<const Template> m_source;
  std::optional<int> m_ownLayer;
  int m_layer = 0;
  bool m_activeSelf = true;
  bool m_active = false;
  bool m_destroyed = false;
  bool m_kept = false;
  bool m_runsWhilePaused = false;
};

}  // namespace lumo
