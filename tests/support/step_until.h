// Runs a bare scene while something outside the frame, such as a download, takes its time.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/time.h"
#include "engine/io/background.h"
#include "support/bare_scene.h"

namespace lumo {

/// Game time runs faster than real time here. False if it has not come true in 20 real seconds.
inline bool StepUntil(BareScene& scene, const std::function<bool()>& condition) {
  const double deadline = MonotonicSeconds() + 20;
  while (!condition()) {
    if (MonotonicSeconds() > deadline) return false;
    if (Background::IsHttpInFlight()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    scene.Frame();
  }
  return true;
}

}  // namespace lumo
