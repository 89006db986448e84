// Places a bottom stage light sideways by the screen's shape, so that it stays at the edge of
// taller and wider screens alike. It keeps the side it was authored on.
#pragma once

#include "engine/object/component.h"

namespace lumo {

class LightBottomPositionByResolutionRatio final : public Component {
 public:
  void OnStart() override { Refesh(); }
  /// Places it again, for a screen that has changed.
  void Refesh();
};

}  // namespace lumo
