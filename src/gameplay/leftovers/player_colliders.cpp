/*
 * Records the mesh holder's local scale at start, when a holder is set.
 */
#include "gameplay/leftovers/player_colliders.h"

#include "engine/object/scene_object.h"
#include "engine/object/transform.h"

namespace lumo {

void PlayerCollideChecker::OnStart() {
  if (meshHolder) originalScale = meshHolder->GetTransform().LocalScale();
}

}  // namespace lumo
