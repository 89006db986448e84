/*
 * Builds small UI trees, runs frames and compares the resulting rectangles with sums worked out by
 * hand. The tests cover anchors under a changing display, nested layout groups that size
 * themselves to their content, and text fitted to a width. Local sizes are in canvas units, while
 * world rectangles are in display pixels, so the two differ once the canvas is scaled.
 */
#include <gtest/gtest.h>

#include "engine/host/screen.h"
#include "engine/ui/content_fitter.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/safe_area.h"
#include "engine/ui/text.h"
#include "support/ui_scene.h"

namespace lumo::ui {
namespace {

TEST(UiLayout, RectanglesKeepToTheirAnchorsAsTheScreenChanges) {
  UiScene scene;
  auto safe = scene.root.Child("Safe").With<SafeArea>();
  auto corner = safe.Child("Corner").Anchor(kTopRight).Size(40, 20).At(-10, -10);
  scene.Frame();
  EXPECT_EQ(corner->WorldRect(), (Rect{490, 930, 40, 20}));

  // As a tween would move it.
  corner.Object().GetTransform().Translate({-10, 0, 0});
  Screen::SetDisplay({1080, 2048}, {.top = 128});
  scene.Frame();
  EXPECT_EQ(scene.root->Size(), Vec2(540, 1024));
  // The scale is 2 and the inset leaves 1920 pixels, or 960 units, of height. The right edge is at
  // (540 - 20) * 2 = 1040 and the top at (960 - 10) * 2 = 1900; taking off 80 by 40 gives 960,
  // 1860.
  EXPECT_EQ(corner->WorldRect(), (Rect{960, 1860, 80, 40}));

  Screen::SetDisplay({1000, 480});
  scene.Frame();
  // Height decides here: 480 pixels for 960 units is a scale of one half, so 1000 pixels make 2000
  // units.
  EXPECT_EQ(scene.root->Size(), Vec2(2000, 960));

  corner.Object().SetParent(&scene.root.Child("Box").Size(100).Object());
  // A new parent keeps the offset from the anchor, not the place on screen. The box's top right
  // corner is (50, 50) from its centre, hence (30, 40).
  EXPECT_EQ(corner->AnchoredPosition(), Vec2(-20, -10));
  EXPECT_EQ(corner.Object().GetTransform().LocalPosition(), Vec3(30, 40, 0));
}

struct PassCounter : LayoutController {
  void ControlSelf(Axis) override { ++passes; }
  int passes = 0;
};

TEST(UiLayout, NestedGroupsFitTheirContentAndRunOnlyAfterAChange) {
  UiScene scene;
  auto column = scene.root.Child("Column").Anchor(kBottomLeft).With<LinearLayout>(kVertical);
  column->padding = Vec2(10);
  column->spacing = 5;
  column.Add<ContentFitter>(true, true);
  auto& counter = column.Add<PassCounter>();
  auto head = column.Child("Head").Size(40, 20);
  auto grid = column.Child("Grid").With<GridLayout>();
  grid->columns = 2;
  grid->cellSize = {50, 30};
  grid.Add<ContentFitter>(true, true);
  const Node cells[] = {grid.Child("A"), grid.Child("B"), grid.Child("C")};
  scene.Frame();
  // Three cells in two columns make a grid of 100 by 60. The column adds its padding and spacing:
  // 10 + 100 + 10 wide, 10 + 20 + 5 + 60 + 10 high.
  EXPECT_EQ(column.GetRect().Size(), Vec2(120, 105));
  EXPECT_EQ(head->WorldRect(), (Rect{40, 75, 40, 20}));
  EXPECT_EQ(cells[2]->WorldRect(), (Rect{10, 10, 50, 30}));

  counter.passes = 0;
  scene.Step(0.1);
  EXPECT_EQ(counter.passes, 0);

  cells[0].Hidden();
  scene.Frame();
  // A hidden cell takes no place, so the other two fit one row and the height falls by 30.
  EXPECT_EQ(column.GetRect().Size(), Vec2(120, 75));
  grid.Object().SetSiblingIndex(0);
  scene.Frame();
  EXPECT_EQ(head->WorldRect().y, 10);
}

TEST(UiLayout, ALongTextShrinksAndThenEndsInAnEllipsis) {
  UiScene scene;
  auto text = scene.root.Child("Text").With<Text>();
  text->SetText("Midnight Lecture");
  text.Width(text->PreferredWidth() * 0.9f);
  EXPECT_EQ(text->ShownText(), "Midnight Lecture");
  EXPECT_LT(text->ShownSize(), text->Style().size);

  // Too long even when shrunk, so the text is cut as well.
  text->SetText(std::string(40, 'W'));
  EXPECT_TRUE(text->ShownText().ends_with("W..."));
  EXPECT_LE(text->ShownWidthOf(text->ShownText()), text.GetRect().Size().x + 0.5f);
}

}  // namespace
}  // namespace lumo::ui
