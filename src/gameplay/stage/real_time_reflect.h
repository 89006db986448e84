// Keeps a reflection probe at the main camera's mirror image under the floor, capturing every
// frame, so that the floor reflects the stage as the camera moves.
#pragma once

#include "engine/object/component.h"

namespace lumo {

class ReflectionProbe;

class RealTimeReflect final : public Component {
 public:
  Ref<ReflectionProbe> probe;

  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace lumo
