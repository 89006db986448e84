// An empty scene with no host behind it, for testing a component on its own.
#pragma once

#include "engine/object/scene.h"

namespace lumo {

/// Ends the run when it goes out of scope, and fails the test on a fault that was not expected.
class BareScene {
 public:
  BareScene() = default;
  BareScene(const BareScene&) = delete;
  ~BareScene();

  /// A T on a new active root. `fill` sets its fields before any hook runs.
  template <class T>
  T& Add(const std::function<void(T&)>& fill = {}) {
    SceneObject& object = Scene::Current().AddRoot("Test");
    object.SetActive(false);
    T& component = object.Add<T>();
    if (fill) fill(component);
    object.SetActive(true);
    return component;
  }

  void Frame(double seconds = 1.0 / 60);
  /// That many seconds of frames, at 60 a second.
  void Step(double seconds);

  int expectedFaults = 0;
};

}  // namespace lumo
