#include "app/input_manager.h"

#include <gtest/gtest.h>

#include "engine/host/input_feed.h"
#include "engine/object/scene.h"
#include "support/ui_scene.h"

namespace lumo {
namespace {

class FingerEvents : public testing::Test {
 protected:
  FingerEvents() {
    input.Init();
    const auto note = [this](std::string_view name) {
      return [this, name](int finger, auto...) { heard += fmt::format("{}{} ", name, finger); };
    };
    input.OnFingerDown.Connect(input, note("down"));
    input.OnFingerUp.Connect(input, note("up"));
    input.OnFingerTap.Connect(input, note("tap"));
    input.OnFingerDragMove.Connect(input, note("move"));
    input.OnFingerDragStand.Connect(input, note("stand"));
    input.OnFingerDragEnd.Connect(input, note("end"));
    input.OnFingerDragBegin.Connect(input, [this](int finger, Vec2, Vec2 start) {
      heard += fmt::format("begin{}@{} ", finger, start.x);
    });
  }

  UiScene scene;
  InputManager& input = Scene::Current().AddRoot("Input").Add<InputManager>();
  std::string heard;
};

TEST_F(FingerEvents, ATouchThatStaysPutIsATap) {
  scene.Press({10, 10});
  scene.Frame();
  scene.Release();
  scene.Frame();
  EXPECT_EQ(heard, "down0 tap0 up0 ");

  // Lifted elsewhere in the frame after the press, it never had a frame of moving.
  heard.clear();
  scene.Press({10, 10});
  InputFeed::Current().Move({}, {15, 10});
  scene.Release();
  scene.Frame();
  EXPECT_EQ(heard, "down0 begin0@10 end0 up0 ");
}

TEST_F(FingerEvents, ADragBeginsWhereTheFingerWasAndStandsWhileItRests) {
  scene.Press({10, 10});
  scene.Move({20, 10});
  scene.Move({30, 10});
  scene.Frame();
  scene.Move({40, 10});
  scene.Release();
  EXPECT_EQ(heard, "down0 begin0@10 move0 stand0 move0 end0 up0 ");
  EXPECT_EQ(input.GetTouchByFinger(0).fingerId, 0);
  EXPECT_EQ(input.GetTouchByFinger(5).fingerId, -1);
  EXPECT_EQ(input.GetCursorPos(5, {7, 7}), Vec2(7, 7));
}

TEST_F(FingerEvents, ACanceledTouchEndsLikeAnEndedOne) {
  scene.Press({10, 10});
  scene.Move({20, 10});
  InputFeed::Current().CancelTouches();
  scene.Frame();
  scene.Frame();
  EXPECT_EQ(heard, "down0 begin0@10 end0 up0 ");
}

TEST_F(FingerEvents, TwoFingersDownTogetherAreReportedInTouchOrder) {
  InputFeed::Current().Press({.id = 4}, {10, 10});
  InputFeed::Current().Press({.id = 9}, {90, 10});
  scene.Frame();
  EXPECT_EQ(input.touchCount(), 2);
  scene.Release(4);
  scene.Release(9);
  EXPECT_EQ(heard.substr(0, 12), "down0 down1 ");
}

}  // namespace
}  // namespace lumo
