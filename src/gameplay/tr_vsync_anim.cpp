/*
 * Holds the player, the enemy and the middle character, and sets the speed and the idles of their
 * animators. InitCharacterAnimation and InitData may come in either order, since each applies the
 * current speed to what is there. Pausing sets the animators to 0 but keeps m_currentSpeed for the
 * resume.
 */
#include "gameplay/tr_vsync_anim.h"

#include "engine/animation/animator.h"
#include "gameplay/level_manager.h"
#include "gameplay/tr_character_controller.h"

namespace lumo {

void TR_VsyncAnim::InitData() {
  m_currentSpeed = LevelManager::Instance()->AnimationSpeed();
  ResumeAnim();  // On the first launch the characters may be there before the level is selected.
}

void TR_VsyncAnim::InitCharacterAnimation(CharacterType type, TR_CharacterController* character) {
  const bool middle = type == CharacterType::MiddleCharacter,
             player = type == CharacterType::Player;
  (middle ? m_middleCharacter : player ? m_player : m_enemy) = character;
  // A null character empties its slot.
  if (!character) return;
  // A character drawn for the other side is mirrored in x; the middle one never is.
  if (!middle && character->isPlayer != player) character->GetTransform().SetLocalScale({-1, 1, 1});
  if (character->m_Animator) character->m_Animator->speed = m_currentSpeed;
}

std::vector<Animator*> TR_VsyncAnim::Animators() const {
  std::vector<Animator*> animators;
  for (const auto& character : {m_player, m_enemy, m_middleCharacter}) {
    if (character && character->m_Animator) animators.push_back(character->m_Animator.Get());
  }
  return animators;
}

void TR_VsyncAnim::StartAnim() {
  for (Animator* animator : Animators()) {
    animator->SetEnabled(true);
    TR_CharacterController::RestartIdle(animator);  // Onto the music's first beat.
  }
}

void TR_VsyncAnim::SetSpeed(float speed) {
  for (Animator* animator : Animators()) animator->speed = speed;
}

void TR_VsyncAnim::PlayCharacterAnim(bool isPlayer, TypeAnim lane) {
  if (const auto& character = isPlayer ? m_player : m_enemy) character->PlayAnim(lane);
}

void TR_VsyncAnim::SyncIdle() {
  // With m_maxCountSync at 1, the first signal returns here and the second restarts the idles, so
  // it happens on every second one.
  if (++m_countSync <= m_maxCountSync) return;
  m_countSync = 0;
  for (const auto& character : {m_player, m_enemy}) {
    if (character) TR_CharacterController::RestartIdle(character->m_Animator);
  }
}

}  // namespace lumo
