/*
 * Tells listeners of a player's note that went by and destroys it; an opponent's note gets the
 * same only in a battle, and otherwise passes through.
 */
#include "gameplay/tr_dead_line.h"

#include "audio/sound_manager.h"
#include "engine/object/collider.h"
#include "gameplay/ball.h"
#include "gameplay/level_manager.h"
#include "gameplay/tr_effect_controller.h"

namespace lumo {

void TR_DeadLine::OnTriggerEnter(Collider& other) {
  Ball* note = other.Object().Get<Ball>();
  if (!note) return;
  if (note->isPlayerNote) {
    if (note->isHeadOfLongNote) {
      SoundManager::Instance()->PlayMissNoteSound();
      TR_EffectController::Instance()->PlayMissNoteEffect();
    }
    onPlayerBallReachDeadLine.Emit();
    note->Destroy();
  } else if (LevelManager::Instance()->IsBattle()) {
    // The listener is handed the note itself, so the signal goes out before Destroy.
    onEnemyBallReachDeadLine.Emit(*note);
    note->Destroy();
  }
}

}  // namespace lumo
