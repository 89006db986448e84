// The families of singletons that are made on demand, as components or as plain objects.
#pragma once

#include <mutex>

#include "engine/core/run.h"
#include "engine/core/text.h"
#include "engine/object/scene.h"

namespace lumo {

/// A component that is found in the scene, or else created and kept across scene loads.
template <class T>
class Singleton : public Component {
 public:
  static Ref<T> Instance() {
    const std::lock_guard lock(_lock);
    if (!_instance) _instance = Scene::Current().FindFirst<T>();
    if (!_instance) {
      SceneObject& object = Scene::Current().AddRoot("[" + text::TypeName(typeid(T)) + "]");
      object.KeepAcrossLoads();
      _instance = object.Add<T>();
    }
    return _instance;
  }

 private:
  static inline Ref<T> _instance;
  // Recursive, because the new component's hooks may ask for the instance.
  static inline std::recursive_mutex _lock;
};

/// The cross-promotion form: found or created, and not kept across scene loads.
template <class T>
class SingletonCpro : public Component {
 public:
  static Ref<T> Instance() {
    if (!singleton) singleton = Scene::Current().FindFirst<T>();
    if (!singleton) {
      singleton = Scene::Current().AddRoot("[@" + text::TypeName(typeid(T)) + "]").Add<T>();
    }
    return singleton;
  }
  static Ref<T> instance() { return Instance(); }
  static bool IsInstanceValid() { return static_cast<bool>(singleton); }

  /// Names the object after its class.
  void Reset() { Object().SetName(text::TypeName(typeid(T))); }

 private:
  static inline Ref<T> singleton;
};

namespace studio {
/// A plain object, one for the run.
template <class T>
struct Singleton {
  static T& Instance() { return PerRun<T>(); }
};
}  // namespace studio

namespace framework {
/// A plain object, one for the run.
template <class T>
struct Singleton {
  static T& instance() { return PerRun<T>(); }
};
}  // namespace framework

}  // namespace lumo
