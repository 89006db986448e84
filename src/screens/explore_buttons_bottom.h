// The two buttons at the foot of the screen that switch between home and explore: the one for the
// side already shown cannot be pressed.
#pragma once

#include "app/singleton_mono.h"

namespace lumo {

namespace ui {
class Button;
}

class ExploreButtonsBottom : public SingletonMono<ExploreButtonsBottom> {
 public:
  Ref<ui::Button> btn_Home, btn_Explore;

  void OnStart() override { Refresh(); }

  void OnClick_Btn_Home();
  void OnClick_Btn_Explore();

 private:
  void Refresh();
};

}  // namespace lumo
