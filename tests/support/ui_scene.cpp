/*
 * Plays touches into the input feed and runs whole frames, so a call's effect can be checked as
 * soon as it returns. The destructor then expects a fault count of zero, while the host is still
 * alive.
 */
#include "support/ui_scene.h"

#include <gtest/gtest.h>

#include "engine/host/input_feed.h"
#include "engine/object/scene.h"
#include "engine/ui/canvas.h"

namespace lumo {

UiScene::UiScene(glm::ivec2 size) : host({.dataDir = data.Path(), .size = size}) {}

UiScene::~UiScene() { EXPECT_EQ(Faults::Count(), 0) << Faults::Last(); }

ui::Node UiScene::AddCanvas(int sortingOrder) {
  auto& canvas = Scene::Current().AddRoot("Canvas").Add<ui::Canvas>();
  canvas.sortingOrder = sortingOrder;
  return canvas.Object();
}

void UiScene::Step(double seconds) {
  // Rounded to whole frames: 0.5 s runs 30, and 0.008 s runs none.
  for (long frames = std::lround(seconds * 60); frames > 0; --frames) Frame();
}

void UiScene::Press(Vec2 point, int finger) {
  InputFeed::Current().Press({.id = finger}, point);
  Frame();
}

void UiScene::Move(Vec2 point, int finger) {
  InputFeed::Current().Move({.id = finger}, point);
  Frame();
}

void UiScene::Release(int finger) {
  InputFeed::Current().Release({.id = finger});
  Frame();
}

void UiScene::Tap(Vec2 point) {
  InputFeed::Current().Press({}, point);
  Release();
  Frame();
}

void UiScene::Tap(SceneObject& object) { Tap(ui::RectTransform::Of(object).WorldRect().Center()); }

void UiScene::Drag(Vec2 from, Vec2 to) {
  Press(from);
  // Starts at 1 because Press has already run a frame at `from`; step 10 lands on `to`.
  for (int step = 1; step <= 10; ++step) Move(Lerp(from, to, step / 10.0f));
}

}  // namespace lumo
