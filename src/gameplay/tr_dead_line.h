// The line below the receptors that catches the notes nobody hit.
#pragma once

#include "engine/object/component.h"

namespace lumo {

class Ball;

class TR_DeadLine : public Component {
 public:
  Signal<> onPlayerBallReachDeadLine;
  Signal<Ball&> onEnemyBallReachDeadLine;

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace lumo
