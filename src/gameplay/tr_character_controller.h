// A character on the stage: it turns a lane into one of its animator's triggers.
#pragma once

#include <string_view>

#include "engine/object/component.h"
#include "gameplay/play_enums.h"

namespace lumo {

class Animator;

class TR_CharacterController : public Component {
 public:
  static constexpr std::string_view TRIGGER_UP = "Up", TRIGGER_DOWN = "Down", TRIGGER_LEFT = "Left",
                                    TRIGGER_RIGHT = "Right", TRIGGER_IDLE = "Idle";
  static constexpr std::string_view kIdleState = "CharIdle";
  /// The tempo that animations are drawn at.
  static constexpr float kBaseBpm = 120;

  Ref<Animator> m_Animator;
  /// It is drawn facing as the player's character, which swaps its left and right.
  bool isPlayer = false;

  void PlayAnim(TypeAnim lane);
  void AnimUp() { Fire(TRIGGER_UP); }
  void AnimDown() { Fire(TRIGGER_DOWN); }
  void AnimLeft() { Fire(isPlayer ? TRIGGER_RIGHT : TRIGGER_LEFT); }
  void AnimRight() { Fire(isPlayer ? TRIGGER_LEFT : TRIGGER_RIGHT); }
  bool IsPlayer() const { return isPlayer; }
  void DoAnimation(std::string_view /*trigger*/) {}

  /// Starts the idle over, if that is what plays.
  static void RestartIdle(const Ref<Animator>& animator);

 private:
  void Fire(std::string_view trigger);
};

}  // namespace lumo
