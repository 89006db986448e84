// The two families of managers that stand in the scene and are reached through their class.
#pragma once

#include "engine/object/scene.h"

namespace lumo {

/// What the two families share. Access never creates a manager: the Ref is empty without one.
template <class T>
class SceneSingleton : public Component {
 public:
  static Ref<T> instance() {
    if (!singleton) singleton = Scene::Current().FindFirst<T>();
    return singleton;
  }

  /// Destroys the duplicates that a newly loaded scene has brought.
  virtual void OnEventLevelWasLoaded() {
    const std::vector<T*> found = Scene::Current().FindAll<T>();
    for (const Ref<T> other : std::vector<Ref<T>>(found.begin(), found.end())) {
      if (other && other != instance()) other->Object().DestroyNow();
    }
  }

 protected:
  /// Becomes the instance, or has its object destroyed as a duplicate.
  void Register() {
    T* self = static_cast<T*>(this);
    if (singleton && singleton.Get() != self) return Object().Destroy();
    singleton = self;
    if (!Object().Parent()) Object().KeepAcrossLoads();
  }
  void WatchSceneLoads() {
    Scene::Current().sig_loaded.Connect(this, &SceneSingleton::OnEventLevelWasLoaded);
  }

 private:
  static inline Ref<T> singleton;
};

/// The studio's form. A subclass that overrides OnCreate calls this one first.
template <class T>
class SingletonMono : public SceneSingleton<T> {
 public:
  static Ref<T> Instance() { return SceneSingleton<T>::instance(); }

  void OnCreate() override {
    this->Register();
    this->WatchSceneLoads();
  }
};

namespace framework {

/// The framework's form. T is the framework's base class, from which the game derives its own.
template <class T>
class SingletonMono : public SceneSingleton<T> {
 public:
  void OnCreate() override { this->Register(); }
  void OnEnable() override {
    if (SceneSingleton<T>::instance().Get() == this) this->WatchSceneLoads();
  }

 protected:
  /// For the game's subclass: `static Ref<GUIManager> instance() { return As<GUIManager>(); }`.
  template <class Derived>
  static Ref<Derived> As() {
    return dynamic_cast<Derived*>(SceneSingleton<T>::instance().Get());
  }
};

}  // namespace framework
}  // namespace lumo
