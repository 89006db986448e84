/*
 * Judges one lane in two ways: DetectNote looks inside the hit box at the moment of a press, while
 * OnTriggerEnter handles notes that move into it. Hits go out through signals, after which the
 * struck note is destroyed. A head struck by a press is remembered in currentNote, so that later
 * ticks can score against it until SetTailNote(false) lets it go.
 */
#include "gameplay/tr_arrow.h"

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/object/physics.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/ball.h"
#include "gameplay/game_play_constant.h"
#include "gameplay/gameplay.h"
#include "gameplay/level_manager.h"
#include "gameplay/tr_arrow_controller.h"
#include "gameplay/tr_effect_controller.h"
#include "gameplay/tr_note_tail.h"
#include "gameplay/tr_vsync_anim.h"
#include "screens/widgets/tr_state_visual_toggle.h"

namespace lumo {
namespace {

constexpr float kAutoplayGlowTime = 0.1f;

bool InFever() { return TR_EffectController::Instance()->IsInFeverMode(); }

}  // namespace

void TR_Arrow::OnStart() {
  SetColliderSize(GamePlayConstant::Instance()->BAD_OFFSET);
  SetCollider(false);
}

void TR_Arrow::SetCollider(bool on) {
  arrowCollider->SetEnabled(on);
  toggleArrow->SetState(on);
}

// Takes the half-height: 0.5 makes the box 1 high.
void TR_Arrow::SetColliderSize(float half) { arrowCollider->size.y = 2 * half; }

// Adds to the current scale instead of setting it, so each growth needs an equal negative call or
// the part stays enlarged.
void TR_Arrow::ScaleEffect(float amount) {
  Transform& part = m_arrowSkin.front()->GetTransform();
  part.SetLocalScale(part.LocalScale() + amount);
}

void TR_Arrow::SetTailNote(bool on) {
  canGetTail = on;
  if (on) return;
  // Comes before currentNote is cleared, because HeldHead reads it.
  if (Ball* head = HeldHead()) head->noteTail->PressLongNote(false);
  currentNote = nullptr;
}

Ball* TR_Arrow::HeldHead() const {
  // Notes are reused, so a reference that is not null may point at a later note in the same
  // object. A head struck at use 7 is no longer returned once Use() gives 8.
  return currentNote && currentNote->Use() == m_currentNoteUse ? currentNote.Get() : nullptr;
}

void TR_Arrow::SetGlow(bool on) {
  TR_EffectController::Instance()->SetGradient(static_cast<int>(typeAnim), on);
}

void TR_Arrow::SetArrowSkin(const std::vector<SpritePtr>& sprites) {
  if (sprites.size() != m_arrowSkin.size()) {
    return Log::Error("{} has wrong skin arrow config", Object().Name());
  }
  for (size_t i = 0; i < sprites.size(); ++i) m_arrowSkin[i]->sprite = sprites[i];
}

Ball* TR_Arrow::GetLowestNote(const std::vector<Collider*>& colliders) {
  Ball* lowest = nullptr;
  for (const Collider* collider : colliders) {
    Ball* note = collider->Object().Get<Ball>();
    if (!note || !note->isPlayerNote || !note->isHeadOfLongNote) continue;
    // The <= lets the later of two equally low notes win.
    if (!lowest || note->Height() <= lowest->Height()) lowest = note;
  }
  return lowest;
}

void TR_Arrow::DetectNote() {
  const std::vector<Collider*> found = Physics::OverlapBox(arrowCollider->WorldBox());
  std::vector<Ball*> notes;
  for (const Collider* collider : found) {
    if (Ball* note = collider->Object().Get<Ball>()) notes.push_back(note);
  }
  // The tick branch of OnTriggerEnter passes over marked notes, so a tick that was in the box at
  // the press can score only through the loop below.
  for (Ball* note : notes) note->firstTouchDetect = true;

  Ball* head = GetLowestNote(found);
  if (!head) {
    onPlayerBallMiss.Emit();
    // An empty press turns the box off, so a note arriving under the same held finger is not
    // caught; toggleArrow keeps its pressed state until the release.
    arrowCollider->SetEnabled(false);
    return;
  }
  HitHead(*head);
  // These will never enter the box, being inside it already.
  for (Ball* note : notes) {
    // Only ticks that share the head's timeAppear are struck with it; other ticks in the box are
    // left alone.
    if (note->isPlayerNote && !note->isHeadOfLongNote && note->timeAppear == head->timeAppear)
      HitTick(*note);
  }
}

void TR_Arrow::HitHead(Ball& head) {
  if (InFever()) {
    feverEffectArrow->Play();
    SetGlow(true);
  }
  SetTailNote(false);  // A second finger on this receptor takes over from the first.
  // Set after the release above, which would otherwise clear the new head.
  currentNote = head;
  m_currentNoteUse = head.Use();
  head.noteTail->PressLongNote(true);
  SetTailNote(true);

  if (head.isStrongNote) head.SetStrongNote();
  effectArrow->Play();
  // Emitted before Destroy, so that listeners receive the note while it is still in play.
  onPlayerBallGetScore.Emit(head, GetTransform().Position().y, true);
  head.Destroy();
}

void TR_Arrow::HitTick(Ball& tick) {
  effectArrow->Play();
  TR_VsyncAnim::Instance()->PlayCharacterAnim(true, typeAnim);
  // Scores against the held head while there is one, and against the tick itself once that head is
  // gone.
  onPlayerBallGetScore.Emit(HeldHead() ? *HeldHead() : tick, GetTransform().Position().y, false);
  tick.Destroy();
}

void TR_Arrow::OnTriggerEnter(Collider& other) {
  Ball* note = other.Object().Get<Ball>();
  if (!note) return;
  // The order of the branches decides: enemy notes are struck whether or not a hold is on, a
  // player's tick goes to the hold if there is one, and the player's remaining notes are struck
  // only in autoplay.
  if (!note->isPlayerNote) {
    StrikeForEnemy(*note);
  } else if (canGetTail && !note->isHeadOfLongNote && !note->firstTouchDetect) {
    HitTick(*note);
  } else if (LevelManager::Instance()->enableAutoPlay) {
    StrikeForAutoplay(*note);
  }
}

void TR_Arrow::StrikeForEnemy(Ball& note) {
  // In a battle, an enemy note of this tier passes through with no animation, no signal and no
  // Destroy.
  if (LevelManager::Instance()->IsBattle() && note.GetScoreTier() == ScoreTier::SHIT) return;
  TR_VsyncAnim::Instance()->PlayCharacterAnim(false, typeAnim);
  onEnemyBallGetScore.Emit(note);
  note.Destroy();
}

void TR_Arrow::StrikeForAutoplay(Ball& note) {
  TR_VsyncAnim::Instance()->PlayCharacterAnim(true, typeAnim);
  effectArrow->Play();
  SetGlow(true);
  // Unscaled, so the glow lasts 0.1 s of real time even if game time is slowed.
  tween::DelayedCall(this, kAutoplayGlowTime, [this] { SetGlow(false); }).SetUnscaled();

  // Autoplay is judged against the controller's height, where a press uses the receptor's own.
  const float line = Gameplay::Instance()->arrowController->GetTransform().Position().y;
  onPlayerBallGetScore.Emit(note, line, note.isHeadOfLongNote);
  if (note.isHeadOfLongNote && InFever()) feverEffectArrow->Play();
  if (note.isStrongNote) note.SetStrongNote();
  note.Destroy();
}

}  // namespace lumo
