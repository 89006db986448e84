// The shapes of a tween's progress.
#pragma once

namespace lumo {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InBack,
  OutBack,
};

/// Maps 0..1 to a progress that starts at 0 and ends at exactly 1.
float Evaluate(Ease ease, float t);

}  // namespace lumo
