// Makes a character's icon on the HUD bob at the song's tempo.
#pragma once

#include "engine/animation/animator.h"
#include "gameplay/level_manager.h"

namespace lumo {

class IconCharacterController : public Component {
 public:
  Ref<Animator> m_iconAnim;

  void InitAnimation() {
    m_iconAnim->speed = currentSpeed = LevelManager::Instance()->AnimationSpeed();
  }
  void PauseAnim() { m_iconAnim->speed = 0; }
  void ResumeAnim() { m_iconAnim->speed = currentSpeed; }

 private:
  float currentSpeed = 1;
};

}  // namespace lumo
