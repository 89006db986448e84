/*
 * Builds a tree under an inactive root, which keeps everything below it inactive until the root is
 * switched on.
 */
#include "engine/object/template.h"

#include <stdexcept>

#include "engine/object/scene.h"

namespace lumo {

SceneObject& Template::Instantiate(SceneObject* parent) const {
  SceneObject& root = InstantiateInactive(parent);
  root.SetActive(true);
  return root;
}

SceneObject& Template::InstantiateInactive(SceneObject* parent) const {
  if (!m_build) throw std::logic_error("the template to instantiate is missing");
  SceneObject& root = Scene::Current().Create(m_name, parent, false);
  // The root shares a copy of the template, so Source() does not depend on this one's lifetime.
  root.m_source = std::make_shared<const Template>(*this);
  try {
    m_build(root);
  } catch (...) {
    root.DestroyNow();
    throw;
  }
  return root;
}

}  // namespace lumo
