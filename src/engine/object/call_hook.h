// Calls one of a component's hooks, so that what it throws is a fault in the component's name.
#pragma once

#include <functional>

#include "engine/core/text.h"
#include "engine/object/component.h"

namespace lumo {

template <class Hook, class... Args>
void CallHook(Component& component, const Hook& hook, Args&&... args) {
  try {
    std::invoke(hook, component, std::forward<Args>(args)...);
  } catch (...) {
    Faults::ReportCurrent(text::TypeName(typeid(component)));
  }
}

}  // namespace lumo
