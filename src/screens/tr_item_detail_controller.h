// The wrapper of a song card in a list row: it shows the card for card rows only.
#pragma once

#include "engine/object/component.h"
#include "screens/item_main_menu_data.h"

namespace lumo {

class ClipPlayer;
class TR_ItemDetail;

class TR_ItemDetailController : public Component {
 public:
  Ref<TR_ItemDetail> Item;
  Ref<ClipPlayer> m_transitionInAnim;

  void Init(MenuItemType type);
  void PlayTransitionInAnimation();
};

}  // namespace lumo
