// The stars and the best score shown on a song card.
#pragma once

#include "engine/object/component.h"

namespace lumo {

class tr_StateVisualToggle;

class UIMainMenuItemLevelInfor : public Component {
 public:
  Ref<SceneObject> bestScoreGroup, starsGroup;
  Ref<tr_StateVisualToggle> star1Toggle, star2Toggle, star3Toggle;

  void ResetInfor();
  void SetStars(int stars);
  void SetBestScore(int score);
};

}  // namespace lumo
