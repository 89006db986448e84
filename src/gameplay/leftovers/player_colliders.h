// Collider hooks from the template the game grew out of. None has an effect; a scene that still
// carries them behaves as before.
#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/object/component.h"

namespace lumo {

class Player;
class SceneObject;
class Sequence;

class PlayerCollideChecker : public Component {
 public:
  Ref<Player> player;
  Ref<SceneObject> meshHolder;
  Vec3 originalScale{1};
  std::shared_ptr<Sequence> cachedSequence;

  void OnStart() override;
  void OnTriggerEnter(Collider& /*other*/) override {}
  void HitEffect(Collider& /*other*/) {}
};

class PlayerCollider : public Component {
 public:
  Ref<Player> player;
};

class PlayerDieCollider : public Component {
 public:
  Ref<Player> player;
  void OnTriggerEnter(Collider& /*other*/) override {}
};

}  // namespace lumo
