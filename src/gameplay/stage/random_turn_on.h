// Shows one of several alternative decorations, picked at random when the stage starts.
#pragma once

#include <vector>

#include "engine/object/component.h"

namespace lumo {

class SceneObject;

class RandomTurnOn final : public Component {
 public:
  std::vector<Ref<SceneObject>> array;

  void OnStart() override;
};

}  // namespace lumo
