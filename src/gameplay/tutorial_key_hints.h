// Stands the first play's key caps under the receptors, wherever the stage camera shows them.
#pragma once

#include <array>

#include "engine/object/component.h"

namespace lumo {

/// On the tap-to-start prompt. Each frame it finds the receptors on the screen, so that the caps
/// follow them on every shape of screen, and keeps the caption under the caps and inside the safe
/// area.
class TutorialKeyHints : public Component {
 public:
  /// Left, down, up, right: each stands under its receptor's ring.
  std::array<Ref<SceneObject>, 4> keys;
  /// Centred under the caps.
  Ref<SceneObject> caption;
  /// Canvas units between a ring and its cap, and between the caps and the caption, where the safe
  /// area leaves room for them.
  float gap = 12;

  void OnLateFrame() override;
};

}  // namespace lumo
