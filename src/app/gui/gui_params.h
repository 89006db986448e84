// The loosely typed parameters of a show or a hide. Their meaning belongs to each screen.
#pragma once

#include <any>
#include <string>
#include <type_traits>
#include <vector>

namespace lumo {

class GUIParams {
 public:
  GUIParams() = default;
  /// A string literal is kept as a std::string, and a lambda must be passed as an Action.
  template <class First, class... Rest>
  requires(!std::is_same_v<First, GUIParams>) GUIParams(First first, Rest... rest) {
    Add(std::move(first));
    (Add(std::move(rest)), ...);
  }

  size_t Count() const { return m_values.size(); }

  /// Null when the element is missing or of another type.
  template <class T>
  const T* Find(size_t index = 0) const {
    return index < Count() ? std::any_cast<T>(&m_values[index]) : nullptr;
  }
  template <class T>
  T Get(size_t index = 0, T fallback = {}) const {
    const T* value = Find<T>(index);
    return value ? *value : fallback;
  }

 private:
  void Add(std::any value) { m_values.push_back(std::move(value)); }
  void Add(const char* text) { m_values.emplace_back(std::string(text)); }

  std::vector<std::any> m_values;
};

}  // namespace lumo
