/*
 * Records the chosen side in the static GamePlayConstant::exploreMode, 0 for home and 1 for
 * explore, then sets both buttons from it; either button may be unset.
 */
#include "screens/explore_buttons_bottom.h"

#include "engine/ui/button.h"
#include "gameplay/game_play_constant.h"

namespace lumo {

void ExploreButtonsBottom::OnClick_Btn_Home() {
  GamePlayConstant::exploreMode = 0;
  Refresh();
}

void ExploreButtonsBottom::OnClick_Btn_Explore() {
  GamePlayConstant::exploreMode = 1;
  Refresh();
}

void ExploreButtonsBottom::Refresh() {
  if (btn_Home) btn_Home->SetInteractable(GamePlayConstant::exploreMode != 0);
  if (btn_Explore) btn_Explore->SetInteractable(GamePlayConstant::exploreMode != 1);
}

}  // namespace lumo
