// The bridge to the platform's Android classes: static and object methods, called by name.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/json.h"

namespace lumo {

/// Here no Java runs: a class is whatever methods have been registered under its name, and a call
/// to any other is answered with nothing and a warning. Main thread only.
class AndroidClasses {
 public:
  using Method = std::function<Json(const Json::Array& arguments)>;

  static AndroidClasses& Current();

  void Register(const std::string& className, const std::string& method, Method body);
  std::optional<Json> Call(const std::string& className, const std::string& method,
                           const Json::Array& arguments = {});
  /// Every call made, registered or not, in order: class, method.
  const std::vector<std::pair<std::string, std::string>>& Calls() const { return m_calls; }

 private:
  AndroidClasses();

  friend AndroidClasses& PerRunAndroidClasses();
  std::map<std::pair<std::string, std::string>, Method> m_methods;
  std::vector<std::pair<std::string, std::string>> m_calls;
};

}  // namespace lumo
