#include "app/gui/gui_handler_base.h"

#include <gtest/gtest.h>

#include "app/gui/gui_manager.h"
#include "engine/host/input_feed.h"
#include "engine/object/scene.h"
#include "engine/ui/canvas.h"
#include "scene/kit/panels.h"
#include "support/ui_scene.h"

namespace lumo {
namespace {

/// Writes each call it receives into one line.
class Panel : public GUIBase {
 public:
  static inline std::string trace;

  bool Show(const GUIParams& params) override {
    trace += "show ";
    return GUIBase::Show(params);
  }
  void Hide(const GUIParams& params) override {
    trace += "hide ";
    GUIBase::Hide(params);
  }
  void OnBeginShowing() override { trace += "beginShow "; }
  void OnEndShowing() override { trace += "endShow "; }
  void OnBeginHidding() override { trace += "beginHide "; }
  void OnEndHidding() override { trace += "endHide "; }
};

class ScreenTransitions : public testing::Test {
 protected:
  ScreenTransitions() {
    Panel::trace.clear();
    handler.guiTemplateObj = {"Panel", [](ui::Node root) {
                                root.Add<Panel>();
                                kit::Screen(root, 0);
                              }};
  }

  /// The child of the canvas that transitions move.
  Transform& Frame() const { return handler.guiCanvas->Object().Children().at(0)->GetTransform(); }

  UiScene scene;
  GUIHandlerBase& handler = Scene::Current().AddRoot("Handler").Add<GUIHandlerBase>();
};

TEST_F(ScreenTransitions, WithoutAnimationShowAndHideFinishInTheirOwnFrame) {
  EXPECT_TRUE(handler.Show());
  EXPECT_TRUE(handler.Show());
  EXPECT_EQ(Panel::trace, "show beginShow endShow ");
  EXPECT_TRUE(handler.IsShowed());
  EXPECT_TRUE(handler.guiObject->IsActive());

  Panel::trace.clear();
  handler.Hide();
  EXPECT_EQ(Panel::trace, "beginHide endHide hide ");
  EXPECT_EQ(handler.status, GUIStatus::Hidden);
  EXPECT_FALSE(handler.guiObject->IsActive());
  handler.Hide();
  EXPECT_EQ(Panel::trace, "beginHide endHide hide ");
}

TEST_F(ScreenTransitions, AScreenThatHidesItselfRunsItsHideOnce) {
  handler.Show();
  Panel::trace.clear();
  handler.GetGUI<Panel>()->Hide({});
  EXPECT_EQ(Panel::trace, "hide beginHide endHide ");
  EXPECT_EQ(handler.status, GUIStatus::Hidden);
}

TEST_F(ScreenTransitions, AHideDuringTheShowNeverEndsTheShowAndRestoresTheChildren) {
  handler.guiAnimType = GUIAnimationType::Scripting;
  handler.showAnim = handler.hideAnim = GUIAnimShowHide::MoveHorizontal;
  handler.showCurve = handler.hideCurve = {{0, 1}, {0.5f, 0}};
  ASSERT_TRUE(handler.Init());
  const Vec3 resting = Frame().LocalPosition();
  handler.Show();
  scene.Step(0.2);
  EXPECT_EQ(handler.status, GUIStatus::Showing);
  EXPECT_GT(Frame().LocalPosition().x, resting.x);

  handler.Hide();
  scene.Step(0.1);
  EXPECT_EQ(handler.status, GUIStatus::Hiding);
  scene.Step(0.5);
  EXPECT_EQ(Panel::trace, "show beginShow beginHide endHide hide ");
  EXPECT_EQ(handler.status, GUIStatus::Hidden);
  EXPECT_EQ(Frame().LocalPosition(), resting);

  // Shown again while it hides, it goes straight back to showing.
  handler.Show();
  scene.Step(0.1);
  handler.Hide();
  handler.Show();
  EXPECT_EQ(handler.status, GUIStatus::Showing);
  scene.Step(0.6);
  EXPECT_EQ(handler.status, GUIStatus::Showed);
  EXPECT_EQ(Frame().LocalPosition(), resting);
}

TEST_F(ScreenTransitions, ACurveOfOneKeyEndsTheTransitionAtOnce) {
  handler.guiAnimType = GUIAnimationType::Scripting;
  handler.showAnim = GUIAnimShowHide::Zoom;
  handler.showCurve = {{0, 0}};
  handler.Show();
  scene.Frame();
  EXPECT_EQ(Panel::trace, "show beginShow endShow ");
  EXPECT_TRUE(handler.IsShowed());
  EXPECT_EQ(Frame().LocalScale(), Vec3(1));
}

TEST_F(ScreenTransitions, ADestroyedScreenIsMadeAgainUnlessItWasShownInTime) {
  handler.hideAction = GUIHideAction::Destroy;
  handler.Show();
  const Ref<SceneObject> first = handler.guiObject;
  handler.Hide();
  scene.Step(0.1);
  handler.Show();
  scene.Step(0.5);
  EXPECT_TRUE(first);
  EXPECT_TRUE(handler.IsShowed());
  EXPECT_TRUE(first->IsActive());

  handler.Hide();
  scene.Step(0.3);
  EXPECT_FALSE(first);
  EXPECT_EQ(handler.status, GUIStatus::Invalid);
  EXPECT_TRUE(handler.Show());
  EXPECT_TRUE(handler.guiObject);
  EXPECT_TRUE(handler.IsShowed());
}

TEST_F(ScreenTransitions, AHandlerWithoutATemplateOrAScreenRefusesToShow) {
  handler.guiTemplateObj = {};
  EXPECT_FALSE(handler.Show());
  EXPECT_EQ(handler.status, GUIStatus::Invalid);
  handler.Hide();

  handler.guiTemplateObj = {"Bare", [](ui::Node root) { kit::Screen(root, 0); }};
  const size_t objects = Scene::Current().ObjectCount();
  for (int attempt = 0; attempt < 3; ++attempt) EXPECT_FALSE(handler.Show());
  scene.Frame();
  EXPECT_EQ(handler.status, GUIStatus::Invalid);
  EXPECT_FALSE(handler.guiObject);
  EXPECT_EQ(Scene::Current().ObjectCount(), objects + 1);  // The screens' root alone.
}

TEST(BackKey, GoesToTheHighestShownScreenThatTakesIt) {
  UiScene scene;
  SceneObject& object = Scene::Current().AddRoot("GUIManager");
  GUIManager& manager = object.Add<GUIManager>();
  std::string heard;
  for (const auto& [name, order] : {std::pair{"Low", 0}, {"High", 50}}) {
    auto& handler = object.Add<GUIHandlerBase>();
    handler.guiName = name;
    handler.guiTemplateObj = {name, [order](ui::Node root) {
                                root.Add<GUIBase>();
                                kit::Screen(root, order);
                              }};
    handler.Init();
    handler.gui->onBackKeyAndroid.Connect(handler, [&heard, name] { heard += name; });
    manager.listHandler.push_back(handler);
  }
  const auto back = [&] {
    heard.clear();
    InputFeed::Current().PressBack();
    scene.Frame();
    return heard;
  };

  EXPECT_FALSE(manager.IsGUIOnTop(""));
  EXPECT_TRUE(manager.IsGUIOnTop("Low"));
  EXPECT_EQ(back(), "");  // Neither screen is up.

  manager.ShowGUI(0);
  manager.ShowGUI(1);
  EXPECT_FALSE(manager.IsGUIOnTop("Low"));
  EXPECT_TRUE(manager.IsGUIOnTop("High"));
  EXPECT_EQ(back(), "High");

  manager.listHandler[1]->processBackKey = false;
  EXPECT_EQ(back(), "Low");
  manager.HideGUI(0);
  manager.ShowGUI(7);
  EXPECT_FALSE(manager.IsShowed(-1));
  EXPECT_EQ(back(), "");
}

}  // namespace
}  // namespace lumo
