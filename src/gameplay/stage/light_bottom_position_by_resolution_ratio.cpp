#include "gameplay/stage/light_bottom_position_by_resolution_ratio.h"

#include "engine/host/screen.h"
#include "engine/object/transform.h"

namespace lumo {

void LightBottomPositionByResolutionRatio::Refesh() {
  const float r = static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width());
  const float base = r < 1.75f ? 30 / r : 30;
  Transform& transform = GetTransform();
  Vec3 position = transform.LocalPosition();
  // A light at the very centre belongs to the left.
  const float side = position.x > 0 ? 2.164f : -2.164f;
  position.x = base * side / r;
  transform.SetLocalPosition(position);
}

}  // namespace lumo
