/*
 * Checks that the button of the side now shown cannot be pressed while the other can, and that a
 * tap swaps the two and sets the shared explore mode.
 */
#include "screens/explore_buttons_bottom.h"

#include <gtest/gtest.h>

#include "gameplay/game_play_constant.h"
#include "scene/kit/kit.h"
#include "support/ui_scene.h"

namespace lumo {
namespace {

TEST(ExploreButtonsBottom, OnlyTheSideNotShownCanBePressed) {
  UiScene scene;
  auto& buttons = scene.root.Child("Foot").Add<ExploreButtonsBottom>();
  buttons.btn_Home =
      *kit::Button(scene.root, "Home", kit::Primary, BIND(buttons, OnClick_Btn_Home)).At(0, -100);
  buttons.btn_Explore =
      *kit::Button(scene.root, "Explore", kit::Primary, BIND(buttons, OnClick_Btn_Explore))
           .At(0, 100);
  scene.Frame();
  EXPECT_FALSE(buttons.btn_Home->IsInteractable());
  EXPECT_TRUE(buttons.btn_Explore->IsInteractable());

  scene.Tap(buttons.btn_Explore->Object());
  EXPECT_EQ(GamePlayConstant::exploreMode, 1);
  EXPECT_TRUE(buttons.btn_Home->IsInteractable());
  EXPECT_FALSE(buttons.btn_Explore->IsInteractable());

  // The mode is static and outlives the scene, so going back also leaves it at 0 for whatever runs
  // next.
  scene.Tap(buttons.btn_Home->Object());
  EXPECT_EQ(GamePlayConstant::exploreMode, 0);
  EXPECT_FALSE(buttons.btn_Home->IsInteractable());
}

}  // namespace
}  // namespace lumo
