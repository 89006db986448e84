// The stage's light cues: the LED strips at its sides fade up for fever and down after it, and
// between fevers they blink on the first beat of every bar of the song.
#pragma once

#include <vector>

#include "engine/object/component.h"

namespace lumo {
class LedLight;
}

namespace lumo::stage {

class StageLightShow final : public Component {
 public:
  static constexpr int kBeatsPerBar = 4;
  static constexpr float kFeverFadeIn = 0.4f, kFeverFadeOut = 0.8f;

  std::vector<Ref<LedLight>> strips;

  void OnStart() override;
  void OnLateFrame() override;

 private:
  bool m_fever = false;
  long m_bar = -1;
};

}  // namespace lumo::stage
