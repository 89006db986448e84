/*
 * Builds each pool's inactive copies under a holder object at the start, then hands them out by
 * name in rotation. m_dict stores indices into pools, so the order of that vector must not change
 * after OnStart, and no name is found before it.
 */
#include "gameplay/stage/pool_vfx.h"

#include "engine/core/log.h"
#include "engine/object/scene_object.h"

namespace lumo {

void PoolVFX::OnStart() {
  for (size_t i = 0; i < pools.size(); ++i) {
    SimplePool& pool = pools[i];
    SceneObject& holder = Object().AddChild("Pool " + pool.prefab.Name());
    pool.objects.clear();
    pool.currentIndex = 0;
    for (int n = 0; n < pool.quantity && pool.prefab; ++n) {
      pool.objects.emplace_back(pool.prefab.InstantiateInactive(&holder));
    }
    if (!m_dict.emplace(pool.prefab.Name(), i).second) {
      Log::Warning("PoolVFX: a second pool of {} is not reachable by name", pool.prefab.Name());
    }
  }
}

PoolVFX::SimplePool* PoolVFX::Find(std::string_view poolname) {
  const auto found = m_dict.find(poolname);
  return found == m_dict.end() ? nullptr : &pools[found->second];
}

Ref<SceneObject> PoolVFX::GetObject(std::string_view poolname) {
  SimplePool* pool = Find(poolname);
  if (!pool || pool->objects.empty()) return nullptr;
  // The wrap happens on the next request, not on the increment: with 3 copies the index may rest
  // at 3 between calls.
  if (pool->currentIndex >= static_cast<int>(pool->objects.size())) pool->currentIndex = 0;
  return pool->objects[static_cast<size_t>(pool->currentIndex++)];
}

}  // namespace lumo
