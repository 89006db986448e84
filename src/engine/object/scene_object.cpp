/*
 * Keeps the object tree and the state that objects derive from their place in it: the layer,
 * whether they are active, and the world transform. A change is made on one object and then pushed
 * down through its children. Switching, moving and destroying all end up in UpdateActivity, so the
 * flags and links that MarkActivity reads must be set before it is called.
 */
#include "engine/object/scene_object.h"

#include <stdexcept>

#include "engine/object/call_hook.h"
#include "engine/object/scene.h"

namespace lumo {

SceneObject::SceneObject(std::string name) : m_name(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetLayer(int layer) {
  m_ownLayer = layer;
  InheritLayer();
}

void SceneObject::InheritLayer() {
  // An object's own layer wins over its parent's. With 3 on the root and 5 on its child, a
  // grandchild that sets none gets 5.
  m_layer = m_ownLayer.value_or(m_parent ? m_parent->m_layer : 0);
  for (SceneObject* child : m_children) child->InheritLayer();
}

void SceneObject::SetActive(bool active) {
  m_activeSelf = active;
  UpdateActivity();
}

void SceneObject::UpdateActivity() {
  // The whole tree is marked before any hook runs, and each step looks at the state afresh, so a
  // hook may switch or destroy any part of it.
  std::vector<Component*> affected;
  MarkActivity(affected);
  for (Component* component : affected) component->Create();
  for (Component* component : affected) component->UpdateLiveness();
}

void SceneObject::MarkActivity(std::vector<Component*>& affected) {
  // A root made during a load stays inactive unless it is kept, and holds everything below it
  // inactive too.
  const bool allowed = m_parent ? m_parent->m_active : m_kept || !Scene::Current().m_loading;
  const bool active = m_activeSelf && allowed && !m_destroyed;
  // Activity below depends on this object's, so if this one does not change, nothing under it
  // does.
  if (active == m_active) return;
  m_active = active;
  for (Component* component : m_components) {
    if (!active) component->StopAllRoutines();
    affected.push_back(component);
  }
  for (SceneObject* child : m_children) child->MarkActivity(affected);
}

SceneObject& SceneObject::AddChild(std::string name) {
  return Scene::Current().Create(std::move(name), this, true);
}

std::vector<SceneObject*>& SceneObject::Siblings() {
  return m_parent ? m_parent->m_children : Scene::Current().m_roots;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlacement) {
  if (m_destroyed) return;
  if (parent && (parent->m_destroyed || parent->IsUnder(*this))) {
    throw std::logic_error("\"" + m_name + "\" cannot move under \"" + parent->m_name + "\"");
  }
  // World placement has to be read before the move, while it still comes from the old parent.
  const Vec3 position = m_transform.Position(), scale = m_transform.Scale();
  const Quat rotation = m_transform.Rotation();

  // Siblings() goes by m_parent: the erase must run before the parent changes, and the push after.
  std::erase(Siblings(), this);
  m_parent = parent;
  Siblings().push_back(this);
  m_transform.Invalidate();
  InheritLayer();

  if (keepWorldPlacement) {
    const Vec3 above = parent ? parent->m_transform.Scale() : Vec3(1);
    m_transform.SetPosition(position);
    m_transform.SetRotation(rotation);
    // A world scale of 6 under a parent scaled by 2 becomes a local 3. If the parent is flat on
    // any axis, the local scale stays as it was.
    if (above.x != 0 && above.y != 0 && above.z != 0) m_transform.SetLocalScale(scale / above);
  }
  for (Component* component : std::vector(m_components)) {
    CallHook(*component, &Component::OnParentChanged);
  }
  UpdateActivity();
}

void SceneObject::SetSiblingIndex(size_t index) {
  if (m_destroyed) return;
  std::vector<SceneObject*>& siblings = Siblings();
  std::erase(siblings, this);
  // The object is already out of the list, so with three siblings left any index from 3 up puts it
  // last.
  siblings.insert(siblings.begin() + std::min(index, siblings.size()), this);
}

SceneObject* SceneObject::Find(std::string_view path) {
  if (path.empty()) return this;
  const size_t slash = path.find('/');
  const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
  for (SceneObject* child : m_children) {
    // The first child of that name decides: if the rest of the path fails under it, a later
    // namesake is not tried.
    if (child->m_name == path.substr(0, slash)) return child->Find(rest);
  }
  return nullptr;
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
  return this == &ancestor || (m_parent && m_parent->IsUnder(ancestor));
}

bool SceneObject::RunsWhilePaused() const {
  return m_runsWhilePaused || (m_parent && m_parent->RunsWhilePaused());
}

void SceneObject::Attach(std::unique_ptr<Component> owned) {
  if (m_destroyed) throw std::logic_error("\"" + m_name + "\" has been destroyed");
  Component& component = *owned;
  Scene::Current().m_components.emplace(&component, std::move(owned));
  // The hooks that Create may run need the object, so it is set first.
  component.m_object = this;
  m_components.push_back(&component);
  component.Create();
  component.UpdateLiveness();
}

void SceneObject::Destroy() { Scene::Current().m_doomedObjects.emplace_back(this); }

void SceneObject::DestroyChildren() {
  for (SceneObject* child : m_children) child->Destroy();
}

void SceneObject::DestroyNow() {
  if (m_destroyed) return;
  std::vector<SceneObject*> tree;
  // The whole tree is marked first, so that UpdateActivity finds it inactive, and a hook that
  // destroys part of it again returns at once.
  MarkDestroyed(tree);
  UpdateActivity();
  for (SceneObject* object : tree) {
    for (Component* component : std::vector(object->m_components)) component->Finish();
  }
  // Only the top is unlinked; the objects below keep their links to each other.
  std::erase(Siblings(), this);
  for (SceneObject* object : tree) {
    object->Expire();
    Scene::Current().Bury(*object);
  }
}

void SceneObject::MarkDestroyed(std::vector<SceneObject*>& tree) {
  if (std::exchange(m_destroyed, true)) return;
  tree.push_back(this);
  for (SceneObject* child : m_children) child->MarkDestroyed(tree);
}

}  // namespace lumo
