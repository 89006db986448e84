/*
 * Fills in the stars and best score of a song card. Each setter shows its own group for a value
 * above zero and hides it otherwise, so neither depends on the reset or on the other.
 */
#include "screens/ui_main_menu_item_level_infor.h"

#include <fmt/format.h>

#include "engine//ui/text.h"
#include "engine/object/scene_object.h"
#include "screens/widgets/tr_state_visual_toggle.h"

namespace lumo {

void UIMainMenuItemLevelInfor::ResetInfor() {
  bestScoreGroup->SetActive(false);
  starsGroup->SetActive(false);
}

void UIMainMenuItemLevelInfor::SetStars(int stars) {
  starsGroup->SetActive(stars > 0);
  // With 2 stars the first two toggles are on and the third is off.
  star1Toggle->SetState(stars > 0);
  star2Toggle->SetState(stars > 1);
  star3Toggle->SetState(stars > 2);
}

void UIMainMenuItemLevelInfor::SetBestScore(int score) {
  bestScoreGroup->SetActive(score > 0);
  const auto& children = bestScoreGroup->Children();
  if (children.empty()) return;
  if (auto* text = children.front()->Get<ui::Text>())
    text->SetText(fmt::format("BEST SCORE: {0}", score));
}

}  // namespace lumo
