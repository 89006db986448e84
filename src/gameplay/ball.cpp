/*
 * Runs a pooled note through its life: SetSprite dresses it for a lane, Init opens a new use,
 * OnFrame lowers it, Destroy ends it, and ReturnToPool switches it off with its defaults restored.
 * The enabled collider marks a note as falling, so switching it off stops the movement while the
 * effects play out. SetSprite and Init read isHeadOfLongNote and isPlayerNote, so both flags have
 * to be set before those calls.
 */
#include "gameplay/ball.h"

#include "app/t_system.h"
#include "audio/sound_manager.h"
#include "content/asset_tables.h"
#include "engine/core/time.h"
#include "engine/host/device.h"
#include "engine/object/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/gameplay.h"
#include "gameplay/tr_effect_controller.h"
#include "gameplay/tr_note_tail.h"
#include "gameplay/tr_vsync_anim.h"

namespace lumo {

void Ball::OnFrame() {
  if (!IsFalling() || Gameplay::Instance()->IsPaused()) return;
  // Kept from before the step, so that IsAwaitingJudgement still holds in the frame that takes the
  // note past its limit.
  m_previousHeight = Height();
  GetTransform().SetLocalPosition(GetTransform().LocalPosition() -
                                  Vec3(0, m_nodeDropSpeed * Time::Delta(), 0));
}

bool Ball::IsFalling() const { return collider->IsActiveAndEnabled(); }

void Ball::SetNodeDropSpeed(float speed) {
  m_nodeDropSpeed = speed;
  noteTail->Initialize(speed);
}

// Art is replaced only when the counts match, since SetSprite picks the arrow by lane number.
void Ball::SetSkin(const SkinArrowConfig* skin) {
  if (!skin) return;
  if (skin->notes.size() == arrowSprites.size()) arrowSprites = skin->notes;
  if (skin->tails.size() == noteTail->tailSprites.size()) noteTail->tailSprites = skin->tails;
}

void Ball::SetSprite(int lane, int objectCount, bool strong) {
  m_lane = lane;
  noteTail->SetTailActive(false);
  feverEffect->SetActive(false);
  spriteRenderer->SetEnabled(isHeadOfLongNote);
  if (!isHeadOfLongNote) return;

  const bool players = lane >= kFirstPlayerLane;
  spriteRenderer->sprite = arrowSprites.at(lane);
  spriteRenderer->color = kWhite.WithAlpha(players ? 1 : 0.5f);
  isStrongNote = players && strong;
  if (isStrongNote) strongNoteEffect->Play();
  if (objectCount == 1) return;
  noteTail->SetTailActive(true);
  noteTail->SetTailSprite(lane, objectCount);
}

void Ball::Init() {
  ++m_use;
  // Drops the height left by the last use, so the object must already be in place when Init runs.
  m_previousHeight = Height();
  TR_VsyncAnim::Instance()->sig_syncIdle.Emit();
  if (!isPlayerNote) return;
  TR_EffectController& effects = *TR_EffectController::Instance();
  effects.sig_onEnterFeverMode.Connect(this, &Ball::EnterFeverMode);
  // A note that joins while the mode is on takes its state here instead of waiting for the next
  // signal.
  EnterFeverMode(effects.IsInFeverMode());
}

void Ball::EnterFeverMode(bool state) {
  if (!isHeadOfLongNote) feverEffect->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
  feverEffect->SetActive(state);
}

void Ball::LeaveFever() {
  feverEffect->GetTransform().SetLocalScale(1);
  feverEffect->SetActive(false);
  if (const auto effects = TR_EffectController::Instance())
    effects->sig_onEnterFeverMode.Disconnect(this);
}

void Ball::SetStrongNote() {
  lightSpreadEffect->Play();
  SoundManager::Instance()->PlayStrongNoteSound();
  if (TSystem::instance()->lumoUserData->vibrationOn) Device::Vibrate();
}

void Ball::Destroy() {
  isStrongNote = firstTouchDetect = false;
  strongNoteEffect->Stop();
  spriteRenderer->SetEnabled(false);
  collider->SetEnabled(false);
  LeaveFever();
  noteTail->Activate();
  if (Object().IsActive()) StartRoutine(ResetLater());
}

Routine Ball::ResetLater() {
  co_await Seconds(kLingerTime);
  co_await WaitUntil([this] { return !noteTail->IsShown(); });  // A long hold's tail needs longer.
  ReturnToPool();
}

void Ball::_Reset() {
  isStrongNote = firstTouchDetect = false;
  spriteRenderer->SetEnabled(true);
  collider->SetEnabled(true);
  collider->center = Vec3(0);
}

void Ball::ReturnToPool() {
  // Switching off runs OnDisable, which leaves the fever signal before the next use.
  Object().SetActive(false);
  _Reset();
}

}  // namespace lumo
