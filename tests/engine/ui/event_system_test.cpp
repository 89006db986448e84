/*
 * Drives the UI with simulated fingers on a 540 by 960 screen and checks which widgets respond.
 * The button tests arrange counting buttons, send touches and then read the counters. The last
 * test does the same for Overlay, whose controls are calls made from OnOverlay, with the window's
 * place kept by the component between calls. Touch y grows upwards from the bottom of the screen,
 * while overlay y grows downwards from the top.
 */
#include <gtest/gtest.h>

#include "engine/host/application.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/overlay.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "support/ui_scene.h"

namespace lumo::ui {
namespace {

constexpr Vec2 kMiddle{270, 480};

// The counter is held by reference, so it must still exist whenever a click arrives.
Widget<Button> CountingButton(Node parent, int& clicks) {
  auto button = parent.Child("Button").Size(100).With<Button>();
  button->sig_onClick.Connect(*button, [&clicks] { ++clicks; });
  return button;
}

void AddBlocker(Node parent) {
  parent.Child("Blocker").Stretch().Add<Image>().raycastTarget = true;
}

TEST(UiEvents, ATapShorterThanAFrameClicksUnlessSomethingStandsInItsWay) {
  // In the masked case the parent shrinks to 10 wide around x = 300, so the mask shows 295 to 305.
  // The button still spans 250 to 350, but the tap at 270 falls outside the mask.
  const struct {
    const char* name;
    void (*arrange)(Node parent, Widget<Button> button);
    int clicks;
  } cases[] = {
      {"plain", [](Node, Widget<Button>) {}, 1},
      {"bubbling from a child", [](Node, Widget<Button> button) { AddBlocker(button); }, 1},
      {"under decoration", [](Node p, Widget<Button>) { p.Child("").Stretch().Add<Image>(); }, 1},
      {"over a lower canvas", [](Node, Widget<Button>) { AddBlocker(UiScene::AddCanvas(-1)); }, 1},
      {"under a higher canvas", [](Node, Widget<Button>) { AddBlocker(UiScene::AddCanvas(1)); }, 0},
      {"under a later sibling", [](Node p, Widget<Button>) { AddBlocker(p); }, 0},
      {"switched off", [](Node, Widget<Button> button) { button->SetInteractable(false); }, 0},
      {"group off", [](Node p, Widget<Button>) { p.Add<CanvasGroup>().interactable = false; }, 0},
      {"group open", [](Node p, Widget<Button>) { p.Add<CanvasGroup>().blocksRaycasts = false; },
       0},
      {"masked", [](Node p, Widget<Button>) { p.Size(10).At(30, 0).Add<RectMask>(); }, 0},
      {"scaled away", [](Node, Widget<Button> button) { button.Scale(0); }, 0},
  };
  for (const auto& test : cases) {
    UiScene scene;
    int clicks = 0;
    auto parent = scene.root.Child("Parent").Size(200);
    // The button is built before arrange runs, so a blocker added to the parent becomes a later
    // sibling and lies above it.
    test.arrange(parent, CountingButton(parent, clicks));
    scene.Tap(kMiddle);
    EXPECT_EQ(clicks, test.clicks) << test.name;
  }
}

TEST(UiEvents, EachFingerClicksOnlyWhatItBothPressedAndLeft) {
  UiScene scene;
  int left = 0, right = 0;
  auto leftButton = CountingButton(scene.root, left).At(-100, 0);
  CountingButton(scene.root, right).At(100, 0);
  scene.Press({170, 480}, 1);
  scene.Press({370, 480}, 2);
  EXPECT_TRUE(leftButton->IsPressed());
  // Finger 1 leaves the left button and lifts over the right one, which it never pressed, so it
  // clicks neither. The right button's one click is finger 2's.
  scene.Move({370, 480}, 1);
  scene.Release(1);
  scene.Release(2);
  EXPECT_FALSE(leftButton->IsPressed());
  EXPECT_EQ(left, 0);
  EXPECT_EQ(right, 1);
}

TEST(UiEvents, AClickHandlerMayDestroyOrDeactivateItsOwnCanvas) {
  // The unary plus turns each lambda into a plain function pointer, which gives the list a single
  // element type.
  for (const auto end : {+[](SceneObject& object) { object.DestroyNow(); },
                         +[](SceneObject& object) { object.Destroy(); },
                         +[](SceneObject& object) { object.SetActive(false); }}) {
    UiScene scene;
    int clicks = 0;
    auto button = CountingButton(scene.root, clicks);
    // A second component on the same object is present while the click handler ends the canvas.
    button.Add<Toggle>();
    button->sig_onClick.Connect(*button, [&] { end(scene.root.Object()); });
    scene.Tap(kMiddle);
    // The second tap must find nothing left to click.
    scene.Tap(kMiddle);
    EXPECT_EQ(clicks, 1);
  }
}

TEST(UiEvents, WhilePausedOnlyCanvasesThatRunAreTouched) {
  UiScene scene;
  int game = 0, ad = 0;
  CountingButton(scene.root, game);
  // The ad canvas lies below the game's and its button is at the same spot, so a tap reaches it
  // only if the paused canvas is passed over.
  auto adCanvas = UiScene::AddCanvas(-1);
  adCanvas.Object().RunWhilePaused();
  CountingButton(adCanvas, ad);
  scene.Press(kMiddle);
  // The pause falls between press and release, so the game's button must drop a click already
  // begun.
  Application::SetPaused(PauseReason::FullScreenAd, true);
  scene.Release();
  scene.Tap(kMiddle);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(ad, 1);
}

TEST(UiEvents, ASliderFollowsTheFingerWithinItsRange) {
  UiScene scene;
  auto slider = scene.root.Child("Slider").Size(200, 40).With<Slider>();
  slider->SetRange(10, 20);
  // The slider spans x 170 to 370, so 220 is a quarter of the way: 10 + 0.25 * 10 = 12.5.
  scene.Press({220, 480});
  EXPECT_FLOAT_EQ(slider->Value(), 12.5f);
  // This point is past the right end and below the slider, yet the held finger still moves it, and
  // the value stops at 20.
  scene.Move({530, 300});
  EXPECT_FLOAT_EQ(slider->Value(), 20);
}

struct DebugPanel : Component {
  void OnOverlay() override {
    clicks += Overlay::Button({10, 10, 100, 40}, "Press");
    // Window returns the rectangle after any drag, and storing it is what makes the move last.
    window = Overlay::Window(0, window, kWhite, true, [] { Overlay::Label({0, 0, 80, 40}, "60"); });
  }

  int clicks = 0;
  Rect window{200, 200, 80, 40};
};

TEST(Overlay, ItsButtonsClickAndItsWindowsDrag) {
  UiScene scene;
  auto& panel = scene.root.Add<DebugPanel>();
  scene.Step(0.1);
  scene.Tap({50, 930});
  // The finger goes 100 right and 40 down, which in overlay coordinates adds 40 to y: 200 becomes
  // 240.
  scene.Drag({220, 740}, {320, 700});
  EXPECT_EQ(panel.clicks, 1);
  EXPECT_EQ(panel.window, (Rect{300, 240, 80, 40}));
}

}  // namespace
}  // namespace lumo::ui
