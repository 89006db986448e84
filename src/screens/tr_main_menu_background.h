// The header row of the main menu: the coin balance, the meta-game buttons and their notice dots.
#pragma once

#include "engine/object/component.h"

namespace lumo {

namespace ui {
class Text;
}

class TR_MainMenuBackground : public Component {
 public:
  Ref<SceneObject> m_noticeDotLuckyWheel, m_noticeDotDailyReward, m_noticeDotSkin;
  Ref<ui::Text> m_txtMoney;

  void DisplayMoneyText();
  void SetNoticeDotLuckyWheel(bool visible);
  void SetNoticeDotDailyReward(bool visible);
  void SetNoticeDotSkin(bool visible);
};

}  // namespace lumo
