// Effect objects made ahead of time and handed out in turn, so that a burst on the stage creates
// nothing while a song plays.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/singleton_mono.h"
#include "engine/object/template.h"

namespace lumo {

class SceneObject;

class PoolVFX final : public SingletonMono<PoolVFX> {
 public:
  struct SimplePool {
    Template prefab;
    int quantity = 0;
    std::vector<Ref<SceneObject>> objects;
    int currentIndex = 0;
  };

  std::vector<SimplePool> pools;

  /// The next copy of the named template, in turn; null for an unknown or empty pool. Copies are
  /// never given back: after the last comes the first again, wherever it is. The caller places
  /// and activates it.
  Ref<SceneObject> GetObject(std::string_view poolname);
  /// The pool of that template, if there is one.
  SimplePool* Find(std::string_view poolname);

  void OnStart() override;

 private:
  std::map<std::string, size_t, std::less<>> m_dict;
};

}  // namespace lumo
