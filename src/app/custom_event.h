// A named event with parameters.
#pragma once

#include <any>
#include <map>
#include <string>

namespace lumo {

template <class Value>
struct BasicCustomEvent {
  using Params = std::map<std::string, Value>;

  explicit BasicCustomEvent(std::string name, Params params = {})
      : eventName(std::move(name)), eventParams(std::move(params)) {}
  BasicCustomEvent(std::string name, const std::string& key, Value value)
      : eventName(std::move(name)), eventParams{{key, std::move(value)}} {}

  std::string eventName;
  Params eventParams;
};

using CustomEvent = BasicCustomEvent<std::any>;
using CustomEventInt = BasicCustomEvent<int>;

}  // namespace lumo
