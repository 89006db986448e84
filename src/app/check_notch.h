// Moves or grows one rectangle, once, so that it clears a notch or rounded corners.
#pragma once

#include "engine/object/component.h"

namespace lumo {

namespace ui {
class RectTransform;
}

class CheckNotch : public Component {
 public:
  float heightOffset = 0, yOffset = 0;

  /// The safe area is shorter than the screen.
  static bool IsNotch();

  void OnCreate() override;
  void OnStart() override;

 private:
  Ref<ui::RectTransform> m_rect;
};

}  // namespace lumo
