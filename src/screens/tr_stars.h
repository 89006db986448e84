// The three stars beside a score slider.
#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/render/sprite.h"

namespace lumo {

namespace ui {
class Image;
}

class TR_Stars : public Component {
 public:
  float targetScale = 1;
  SpritePtr starOFF, starON;
  std::vector<Ref<ui::Image>> starImages;

  void ResetStars();
  /// Grows the star, then lights it.
  void SetStar(int starIndex);
};

}  // namespace lumo
