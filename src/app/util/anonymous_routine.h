// A delayed action, for the caller to start on a component of its choice.
#pragma once

#include "engine/core/signal.h"
#include "engine/object/routine.h"

namespace lumo::AnonymousRoutine {

inline Routine WaitAndDo(float time, Action action) {
  co_await Seconds(time);
  action();
}

}  // namespace lumo::AnonymousRoutine
