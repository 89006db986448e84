// Moves, shortens or lengthens one rectangle, once, on a screen with a notch.
#pragma once

#include "engine/object/component.h"

namespace lumo {

namespace ui {
class RectTransform;
}

class CheckNotch2 : public Component {
 public:
  Ref<ui::RectTransform> rtransfrom;
  /// Upwards; the default moves it down.
  float offset = -50;
  float topoffset = 0, offsetHeight = 0;

  void OnStart() override;
};

}  // namespace lumo
