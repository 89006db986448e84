/*
 * Plays a lane's pose or starts an idle over, and does nothing where the animator is missing.
 */
#include "gameplay/tr_character_controller.h"

#include "engine/animation/animator.h"

namespace lumo {

void TR_CharacterController::PlayAnim(TypeAnim lane) {
  if (lane == TypeAnim::Left) AnimLeft();
  if (lane == TypeAnim::Down) AnimDown();
  if (lane == TypeAnim::Up) AnimUp();
  if (lane == TypeAnim::Right) AnimRight();
}

// An animator in another state is left alone, so no pose is cut short.
void TR_CharacterController::RestartIdle(const Ref<Animator>& animator) {
  if (animator && animator->CurrentState() == kIdleState) animator->Play(kIdleState);
}

void TR_CharacterController::Fire(std::string_view trigger) {
  if (m_Animator) m_Animator->SetTrigger(trigger);
}

}  // namespace lumo
