// The song clock. It runs on game time, and is never corrected from the audio.
#pragma once

#include "engine/object/component.h"
#include "gameplay/play_enums.h"

namespace lumo {

class Player : public Component {
 public:
  using PlayerState = lumo::PlayerState;

  PlayerState playerState = PlayerState::None;
  /// In seconds. A float would drift from the music by tens of milliseconds over a song.
  double playerTime = 0;

  void StartGame();
  void UpdatePlayerTime(float multi);
  PlayerState GetPlayerState() const { return playerState; }
  bool IsStarted() const { return playerState == PlayerState::Started; }
  void PlayerResume() { playerState = PlayerState::Started; }
  void PlayerPause() { playerState = PlayerState::Paused; }
  void PlayerInterupt() { playerState = PlayerState::Interrupt; }
  void Clear() { playerState = PlayerState::Prepare; }

  void OnStart() override;
};

}  // namespace lumo
