// Cycles the text on its object through a list of captions.
#pragma once

#include <string>
#include <vector>

#include "engine/object/scene_object.h"
#include "engine/ui/text.h"

namespace lumo {

// Runs one routine while the object is enabled, showing each caption for m_delayBetweenAnimation
// seconds; disabling stops it, and enabling starts again at the first caption.
class TR_LoadingAnimationForText : public Component {
 public:
  float m_delayBetweenAnimation = 0.25f;
  std::vector<std::string> m_loadingTextFormat;

  void OnEnable() override { StartRoutine(Cycle(Object().Get<ui::Text>())); }
  void OnDisable() override { StopAllRoutines(); }

 private:
  Routine Cycle(Ref<ui::Text> text) {
    // The index wraps, so the loop ends only when the list is empty, before the modulo could
    // divide by zero.
    for (size_t i = 0; i < m_loadingTextFormat.size(); i = (i + 1) % m_loadingTextFormat.size()) {
      text->SetText(m_loadingTextFormat[i]);
      co_await Seconds(m_delayBetweenAnimation);
    }
  }
};

}  // namespace lumo
