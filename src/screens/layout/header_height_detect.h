// Docks a catalogue header at the top of the view once its own section has scrolled up to it,
// with a button that leads back to the top.
#pragma once

#include "engine/core/math.h"
#include "engine/object/component.h"

namespace lumo {

namespace ui {
class RectTransform;
}

class HeaderHeightDetect : public Component {
 public:
  static constexpr float offsetY_Discovery = 175;

  Ref<ui::RectTransform> viewport;
  Ref<SceneObject> catalogHeader;
  Ref<SceneObject> catalogHeaderParent;
  Vec3 oldAnchoredPos{0};
  Ref<SceneObject> btnGoToTop;
  float minBound = 0;

  void OnFrame() override;
};

}  // namespace lumo
