/*
 * Each frame moves the factor by the frame's share of the duration, once the delay has run out,
 * and hands it to the subclass through Sample, which clamps and eases it.
 */
#include "engine/animation/tweener.h"

#include <algorithm>

#include "engine/core/time.h"

namespace lumo {

void Tweener::Play(bool forward) {
  m_forward = forward;
  m_waited = 0;
  SetEnabled(true);
}

void Tweener::Sample(float factor, bool isFinished) {
  m_factor = std::clamp(factor, 0.0f, 1.0f);
  OnUpdate(Evaluate(ease, m_factor), isFinished);
}

void Tweener::OnFrame() {
  const float step = ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
  if (m_waited < delay) {
    m_waited += step;
    return;
  }
  const float change = duration > 0 ? step / duration : 1;
  float factor = m_factor + (m_forward ? change : -change);
  bool finished = false;
  switch (style) {
    case Style::Once:
      finished = factor >= 1 || factor <= 0;
      factor = std::clamp(factor, 0.0f, 1.0f);
      break;
    case Style::Loop:
      if (factor > 1) factor -= 1;
      if (factor < 0) factor += 1;
      break;
    case Style::PingPong:
      if (factor > 1 || factor < 0) {
        // Folds the overshoot back into range: 1.2 becomes 0.8, and -0.2 becomes 0.2.
        factor = factor > 1 ? 2 - factor : -factor;
        m_forward = !m_forward;
      }
      break;
  }
  Sample(factor, finished);
  // Comes after Sample, so that the subclass still gets its last update.
  if (finished) SetEnabled(false);
}

}  // namespace lumo
