/*
 * Shapes linear progress by formula, with the Out curves made by running the In curves from the
 * other end.
 */
#include "engine/animation/ease.h"

#include "engine/core/math.h"

namespace lumo {
namespace {

/// Overshoots by a tenth.
float Back(float t) { return t * t * (2.70158f * t - 1.70158f); }

}  // namespace

float Evaluate(Ease ease, float t) {
  // The ends are returned directly, free of rounding, and values beyond them are clamped.
  if (t <= 0 || t >= 1) return Clamp01(t);
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return (1 - std::cos(t * kPi)) / 2;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - left * left;
    case Ease::InOutQuad:
      // The halves meet at 0.5; at 0.75, `left` is 0.25 and the result 0.875.
      return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - left * left * left;
    case Ease::InBack:
      return Back(t);
    case Ease::OutBack:
      // Back dips below 0 early on, so its mirror rises above 1 before settling.
      return 1 - Back(left);
  }
  return t;
}

}  // namespace lumo
