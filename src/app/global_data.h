// Keeps one object of each name alive across scene loads.
#pragma once

#include "engine/object/component.h"

namespace lumo {

class GlobalData : public Component {
 public:
  void OnCreate() override;
};

}  // namespace lumo
