// Hides its object in the Android build.
#pragma once

#include "engine/object/component.h"

namespace lumo {

class DisableOnAndroid : public Component {
 public:
  void OnStart() override;
};

}  // namespace lumo
