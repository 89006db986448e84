// The autoplay offer: before a song starts, the player may watch a video to let the song play
// itself, or decline. Either way the song then starts.
#pragma once

#include "engine/core/signal.h"
#include "engine/object/component.h"

namespace lumo {

struct LevelDataVXLData;

class TR_AutoplayPopup : public Component {
 public:
  /// Raised each time the offer opens.
  Signal<> sig_ResetUI;
  /// Starts the song. Both are kept from the last opening.
  Action m_playSongAction;
  const LevelDataVXLData* m_currentLevel = nullptr;

  /// An empty action or level leaves the kept one.
  void EnablePopup(bool state, bool isUsingSFX, Action action = {},
                   const LevelDataVXLData* level = nullptr);
  void EditorBinding_OnAutoplayButton();
  void EditorBinding_OnNoThanksButton();

 private:
  /// Starts the song once, and closes the offer.
  void Play(bool autoplay);
};

}  // namespace lumo
