// Copies of one template, made ahead of time and reused. A copy is free while it is inactive.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/template.h"

namespace lumo {

class ObjectPool : public Component {
 public:
  Template source;
  /// How many copies are made, as children, when the pool is created.
  int size = 0;

  /// The active pool whose template has that name, or null.
  static ObjectPool* Find(std::string_view templateName);

  /// Activates the free copy that has waited longest in turn, at `position`. The pool grows by one
  /// when none is free.
  SceneObject& Take(Vec3 position);
  /// Grows the pool to at least `count` copies.
  void Reserve(int count);
  int Count() const { return static_cast<int>(m_copies.size()); }

  void OnCreate() override;

 private:
  std::vector<Ref<SceneObject>> m_copies;
  size_t m_next = 0;
};

}  // namespace lumo
