// Hides a decoration that a weaker phone should not spend its frames on.
#pragma once

#include "engine/object/component.h"

namespace lumo {

/// Hidden on its first frame on every device; whatever shows it again later, it hides it once
/// more within 100 frames unless the device is of the high tiers.
class LowDeviceWillDisableThis final : public Component {
 public:
  static constexpr int kCheckEvery = 100;

  void OnStart() override;
  void OnFrame() override;
};

}  // namespace lumo
