/*
 * Hands out inactive copies in rotation and makes another when none is free. The copies are held
 * by Ref, so one destroyed elsewhere is passed over, though Count still includes it.
 */
#include "engine/object/object_pool.h"

#include "engine/object/scene.h"

namespace lumo {

ObjectPool* ObjectPool::Find(std::string_view templateName) {
  for (ObjectPool* pool : Scene::Current().FindAll<ObjectPool>()) {
    if (pool->source.Name() == templateName) return pool;
  }
  return nullptr;
}

void ObjectPool::OnCreate() { Reserve(size); }

void ObjectPool::Reserve(int count) {
  while (Count() < count) m_copies.emplace_back(source.InstantiateInactive(&Object()));
}

SceneObject& ObjectPool::Take(Vec3 position) {
  SceneObject* copy = nullptr;
  for (size_t tried = 0; !copy && tried < m_copies.size(); ++tried) {
    // m_next carries on from the last call: with 3 copies and m_next at 4, the slots tried are 1,
    // 2, 0.
    SceneObject* candidate = m_copies[m_next++ % m_copies.size()].Get();
    if (candidate && !candidate->IsActiveSelf()) copy = candidate;
  }
  if (!copy) {
    Reserve(Count() + 1);
    copy = m_copies.back().Get();
  }
  // Moved before it is activated, so its OnEnable already sees the new position.
  copy->GetTransform().SetPosition(position);
  copy->SetActive(true);
  return *copy;
}

}  // namespace lumo
