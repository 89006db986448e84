// A recipe for a tree of objects: a name, and a function that builds the tree and fills its fields.
#pragma once

#include <functional>
#include <string>

namespace lumo {

class SceneObject;

/// The tree is inactive while it is built, so no hook sees a half-filled component.
class Template {
 public:
  using Builder = std::function<void(SceneObject& root)>;

  Template() = default;
  Template(std::string name, Builder build) : m_name(std::move(name)), m_build(std::move(build)) {}

  const std::string& Name() const { return m_name; }
  explicit operator bool() const { return static_cast<bool>(m_build); }

  /// Builds a copy under `parent` (null for a root) and activates it. An empty template throws.
  SceneObject& Instantiate(SceneObject* parent = nullptr) const;
  /// The same, left inactive for the caller to fill further.
  SceneObject& InstantiateInactive(SceneObject* parent = nullptr) const;

 private:
  std::string m_name;
  Builder m_build;
};

}  // namespace lumo
