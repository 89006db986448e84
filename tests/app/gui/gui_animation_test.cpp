#include "app/gui/gui_animation.h"

#include <gmock/gmock.h>

#include "app/gui/gui_handler_base.h"
#include "engine/object/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "support/ui_scene.h"

namespace lumo {
namespace {

const Curve kRise{{0, 0}, {1, 1}};

struct Animated {
  UiScene scene;
  ui::Node widget = scene.root.Child("Widget").Size(100);
  Ref<ui::Text> label = widget.Child("Label").With<ui::Text>();
  GUIAnimation& animation = widget.Add<GUIAnimation>();
  std::string events;

  Animated() {
    animation.animCurve = kRise;
    animation.AnimationBeginEvent.Connect(&animation, [this] { events += 'B'; });
    animation.AnimationEndEvent.Connect(&animation, [this] { events += 'E'; });
  }
  float Scale() const { return animation.GetTransform().LocalScale().x; }
};

TEST(GUIAnimation, ANumberCountsToItsEndEitherWayInBothModes) {
  for (const bool routine : {false, true}) {
    for (const bool reverse : {false, true}) {
      Animated test;
      test.animation.fromInt = 0;
      test.animation.toInt = 100;
      test.animation.PlayGUIAnimation(GUIAnimType::ScrollInt, test.label, {reverse, true, routine});
      std::vector<int> shown;
      for (int frame = 0; frame < 80; ++frame) {
        shown.push_back(std::stoi(test.label->GetText()));
        test.scene.Frame();
      }
      EXPECT_EQ(test.label->GetText(), reverse ? "0" : "100") << routine;
      EXPECT_EQ(test.events, "BE");
      EXPECT_TRUE(reverse ? std::ranges::is_sorted(shown, std::greater{})
                          : std::ranges::is_sorted(shown));
      EXPECT_GT(std::set(shown.begin(), shown.end()).size(), 30u);
    }
  }
}

TEST(GUIAnimation, PassesAreCountedOrEndless) {
  Animated several;
  several.animation.playType = GUIAnimPlayType::Several;
  several.animation.loopCount = 3;
  several.animation.PlayGUIAnimation(GUIAnimType::MoveHorizontal, 40.0f);
  several.scene.Step(4);
  EXPECT_EQ(several.events, "BEBEBE");
  EXPECT_FALSE(several.animation.IsPlaying());
  EXPECT_EQ(several.animation.GetTransform().LocalPosition().x, 0);

  Animated loop;
  loop.animation.playType = GUIAnimPlayType::Loop;
  loop.animation.PlayGUIAnimation(GUIAnimType::Zoom, 1.0f);
  loop.scene.Step(5.5);
  EXPECT_TRUE(loop.animation.IsPlaying());
  const size_t ends = std::ranges::count(loop.events, 'E');
  loop.animation.ForceEndAnim();
  EXPECT_FALSE(loop.animation.IsPlaying());
  EXPECT_EQ(std::ranges::count(loop.events, 'E'), ends + 1);
  EXPECT_FLOAT_EQ(loop.Scale(), 2);  // The end of a pass, not the resting scale.
}

TEST(GUIAnimation, NothingPlaysWithoutTwoKeysOrTheRightDestination) {
  Animated oneKey;
  oneKey.animation.animCurve = Curve{{0, 1}};
  oneKey.animation.PlayGUIAnimation(GUIAnimType::Zoom, 3.0f);
  Animated wrongKind;
  wrongKind.animation.PlayGUIAnimation(GUIAnimType::Zoom, Vec3(3));
  for (Animated* test : {&oneKey, &wrongKind}) {
    test->scene.Step(0.5);
    EXPECT_EQ(test->events, "");
    EXPECT_EQ(test->Scale(), 1);
  }
}

TEST(GUIAnimation, AZoomEndingAtZeroRestsWhereItBegan) {
  Animated test;
  test.animation.animCurve = Curve{{0, 0}, {0.5f, 1}, {1, 0}};
  test.animation.PlayGUIAnimation(GUIAnimType::Zoom, 1.0f, {false, false});
  test.scene.Step(0.5);
  EXPECT_GT(test.Scale(), 1.5f);
  test.scene.Step(1);
  EXPECT_FLOAT_EQ(test.Scale(), 1);
}

TEST(GUIAnimation, ABlinkShowsForItsShareOfEachPass) {
  Animated test;
  test.animation.playType = GUIAnimPlayType::Several;
  test.animation.loopCount = 2;
  test.animation.PlayGUIAnimation(GUIAnimType::Blink, 0.5f);
  std::string seen;
  for (int frame = 0; frame < 130; ++frame) {
    if (frame % 10 == 5) seen += test.Scale() > 0 ? '+' : '-';
    test.scene.Frame();
  }
  EXPECT_EQ(seen, "+++---+++---+");
  EXPECT_EQ(test.Scale(), 1);
}

TEST(GUIAnimation, AScreenStartsThoseThatPlayByThemselvesAndEndsThemAllOnHide) {
  UiScene scene;
  auto& handler = Scene::Current().AddRoot("Screens").Add<GUIHandlerBase>();
  handler.guiTemplateObj = {"Screen", [](SceneObject& root) {
                              root.Add<GUIBase>();
                              root.Add<ui::Canvas>();
                              for (const bool autoPlay : {true, false}) {
                                auto& animation = root.AddChild("Widget").Add<GUIAnimation>();
                                animation.autoPlay = autoPlay;
                                animation.animCurve = kRise;
                                animation.playType = GUIAnimPlayType::Loop;
                                animation.animType = GUIAnimType::Zoom;
                                animation.zoomScale = 1;
                              }
                            }};
  handler.Show();
  scene.Step(0.3);
  const auto animations = handler.guiObject->GetAllInChildren<GUIAnimation>();
  ASSERT_EQ(animations.size(), 2u);
  EXPECT_TRUE(animations[0]->IsPlaying());
  EXPECT_FALSE(animations[1]->IsPlaying());
  handler.Hide();
  scene.Step(0.1);
  EXPECT_FALSE(animations[0]->IsPlaying());
  EXPECT_FLOAT_EQ(animations[0]->GetTransform().LocalScale().x, 2);
}

}  // namespace
}  // namespace lumo
