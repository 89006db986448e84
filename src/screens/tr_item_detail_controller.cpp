/*
 * Shows the wrapped card for the two level row types, hides it for any other, and replays its
 * entry animation on request.
 */
#include "screens/tr_item_detail_controller.h"

#include "engine/animation/clip_player.h"
#include "engine/object/scene_object.h"
#include "screens/tr_item_detail.h"

namespace lumo {

void TR_ItemDetailController::Init(MenuItemType type) {
  const bool isCard =
      type == MenuItemType::LevelItemVXLData || type == MenuItemType::LevelItemSearch;
  Item->Object().SetActive(isCard);
  if (isCard) Item->SetInitPosition(0, 0);
}

void TR_ItemDetailController::PlayTransitionInAnimation() {
  if (!m_transitionInAnim) return;
  // Stopped and rewound first, so a row reused in mid-animation plays it from the beginning.
  m_transitionInAnim->Stop();
  m_transitionInAnim->Rewind();
  m_transitionInAnim->Play();
}

}  // namespace lumo
