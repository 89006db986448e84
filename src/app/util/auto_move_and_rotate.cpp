/*
 * Multiplies both rates by the frame's time step and applies them to the transform.
 */
#include "app/util/auto_move_and_rotate.h"

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace lumo {

void AutoMoveAndRotate::OnStart() {
  // Without this mark, the first real-time step would span all the time before the start.
  m_LastRealTime = static_cast<float>(Time::Real());
  if (canRandomRot) {
    const float x = static_cast<float>(Random::Range(-360, 360));
    const float y = static_cast<float>(Random::Range(-360, 360));
    const float z = static_cast<float>(Random::Range(-360, 360));
    rotateDegreesPerSecond.value = {x, y, z};
  }
}

void AutoMoveAndRotate::OnFrame() {
  float step = Time::Delta();
  if (ignoreTimescale) {
    const auto now = static_cast<float>(Time::Real());
    step = now - m_LastRealTime;
    m_LastRealTime = now;
  }
  // Moving comes first, so a move in Self space follows the heading from before this frame's turn.
  GetTransform().Translate(moveUnitsPerSecond.value * step, moveUnitsPerSecond.space);
  GetTransform().Rotate(rotateDegreesPerSecond.value * step, rotateDegreesPerSecond.space);
}

}  // namespace lumo
