/*
 * Draws one index, activates that entry and deactivates the others; an empty slot can be drawn,
 * which leaves nothing shown.
 */
#include "gameplay/stage/random_turn_on.h"

#include "engine/core/random.h"
#include "engine/object/scene_object.h"

namespace lumo {

void RandomTurnOn::OnStart() {
  if (array.empty()) return;
  const int k = Random::Range(0, static_cast<int>(array.size()));
  for (size_t i = 0; i < array.size(); ++i) {
    if (array[i]) array[i]->SetActive(static_cast<int>(i) == k);
  }
}

}  // namespace lumo
