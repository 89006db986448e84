// The images of a loading bar that could keep a beat. It does not move them.
#pragma once

#include <vector>

#include "engine/ui/image.h"

namespace lumo {

class BarLoadAnim : public Component {
 public:
  std::vector<Ref<ui::Image>> listImg;

  void PlayAnimWithBPM(int /*bpm*/) {}
};

}  // namespace lumo
