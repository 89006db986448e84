/*
 * Advances the song clock by scaled frame time, and only in the Started state; StartGame rewinds
 * it to the negated start offset, while PlayerResume carries on from where it stood.
 */
#include "gameplay/player.h"

#include "engine/core/time.h"
#include "gameplay/game_play_constant.h"

namespace lumo {

void Player::OnStart() { playerTime = -GamePlayConstant::Instance()->OFFSET_START_ROAD; }

void Player::StartGame() {
  playerState = PlayerState::Started;
  playerTime = -GamePlayConstant::Instance()->OFFSET_START_ROAD;
}

void Player::UpdatePlayerTime(float multi) {
  if (IsStarted()) playerTime += Time::Delta() * multi;
}

}  // namespace lumo
