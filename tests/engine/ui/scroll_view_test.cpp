/*
 * Drags, flicks and taps scrolling views, then checks a list that shows many rows with few
 * objects. The view tests read offsets while the finger is down and again after release, since
 * coasting and springing back happen in the steps that follow. RecyclingListTest registers two row
 * templates and counts in provided how often the list asks for a row, which shows when rows are
 * rebuilt and when they are left alone.
 */
#include <gtest/gtest.h>

#include "engine/host/input_feed.h"
#include "engine/ui/button.h"
#include "scene/kit/panels.h"
#include "support/ui_scene.h"

namespace lumo::ui {
namespace {

TEST(ScrollView, FollowsTheFingerCoastsAndSpringsBackWithoutClicking) {
  UiScene scene;
  auto view = kit::Scroller(scene.root, kVertical);
  int clicks = 0;
  Node(view->content->Object()).Height(5000).Add<Button>().sig_onClick.Connect(*view, [&] {
    ++clicks;
  });

  scene.Drag({270, 300}, {270, 600});
  EXPECT_NEAR(view->Offset().y, 300, 0.1f);
  scene.Release();
  scene.Step(0.2);
  // The drag gave 300, so the rest was covered by coasting.
  EXPECT_GT(view->Offset().y, 500);
  // A tap on moving content stops it and must not click the button that fills the content.
  scene.Tap({270, 480});
  EXPECT_EQ(view->velocity, Vec2(0));
  EXPECT_EQ(clicks, 0);

  view->SetNormalizedPosition(kVertical, 1);
  scene.Drag({270, 800}, {270, 200});
  EXPECT_GT(view->NormalizedPosition(kVertical), 1);
  // Past its start the view resists: a drag of 600 moves the content by less than 200.
  EXPECT_GT(view->Offset().y, -200);
  scene.Release();
  scene.Step(1);
  EXPECT_EQ(view->Offset().y, 0);

  InputFeed::Current().TurnWheel(-1000);
  scene.Step(1);
  EXPECT_NEAR(view->NormalizedPosition(kVertical), 0, 1e-4f);
  scene.Tap({270, 480});
  EXPECT_EQ(clicks, 1);
}

TEST(ScrollView, OfNestedViewsTheOneAlongTheDragMoves) {
  // Each drag strays 20 units off its main axis, and the view across the drag must not take up
  // even that.
  for (const Vec2 drag : {Vec2(-200, 20), Vec2(-20, 200)}) {
    UiScene scene;
    auto outer = kit::Scroller(scene.root, kVertical);
    auto inner = kit::Scroller(Node(outer->content->Object()).Height(2000), kHorizontal);
    inner->content->SetSize(kHorizontal, 2000);
    scene.Drag({400, 400}, Vec2(400) + drag);
    EXPECT_NEAR(inner->Offset().x, drag.x == -200 ? 200 : 0, 0.1f);
    EXPECT_NEAR(outer->Offset().y, drag.y == 200 ? 200 : 0, 0.1f);
  }
}

class RecyclingListTest : public testing::Test {
 protected:
  RecyclingListTest() {
    list->rowTemplates = {{"Header", [](Node row) { row.Height(300); }},
                          {"Card", [](Node row) { row.Height(130); }}};
  }

  void Init(
      int count, Action onHeader = [] {}) {
    list->Init(count, [this, onHeader](RecyclingList& rows, int index) {
      ++provided;
      // The row is taken before onHeader runs, so a callback that changes the list does so with
      // this row not yet handed back.
      SceneObject& row = rows.NewRow(index == 0 ? "Header" : "Card");
      if (index == 0) onHeader();
      return &row;
    });
  }
  Rect RowRect(int index) { return Node(*Ref<SceneObject>(list->ShownRow(index)))->WorldRect(); }

  // The scene is declared before the list because members are initialised in that order and the
  // list is built from scene.root.
  UiScene scene;
  Widget<RecyclingList> list = kit::List(scene.root);
  int provided = 0;
};

TEST_F(RecyclingListTest, TenThousandRowsShareAFewObjects) {
  Init(10000);
  const Ref<SceneObject> header = list->ShownRow(0);
  // Row 1 lies under the 300 high header: 960 - 300 - 130 = 530.
  EXPECT_EQ(RowRect(1), (Rect{0, 530, 540, 130}));
  provided = 0;
  scene.Step(0.1);
  EXPECT_EQ(provided, 0);

  list->SetNormalizedPosition(kVertical, 0);
  scene.Frame();
  EXPECT_NEAR(RowRect(9999).y, 0, 0.5f);
  EXPECT_FALSE(header->IsActive());
  // A screen of 960 holds about 7.4 cards of 130, so a jump across thousands of rows asks for just
  // those near the end.
  EXPECT_LE(provided, 10);
  EXPECT_LE(list->content->Object().Children().size(), 11u);

  // The view was far beyond row 19, so the shorter list has to bring it back to the new end.
  list->SetCount(20, false);
  EXPECT_NEAR(RowRect(19).y, 0, 0.5f);
  list->SetCount(2, true);
  // The header comes back as the same object that was put aside on scrolling away.
  EXPECT_EQ(list->ShownRow(0), header.Get());
  // Three active rectangles: the content, the header and one card.
  EXPECT_EQ(list->content->Object().GetAllInChildren<RectTransform>(false).size(), 3u);
}

TEST_F(RecyclingListTest, ARowMayChangeTheListWhileItIsProvided) {
  bool first = true;
  Init(1, [&] {
    // The refresh below provides the header again, so without this guard the callback would call
    // itself without end.
    if (!std::exchange(first, false)) return;
    list->SetCount(3, true);
    list->RefreshShownRows();
  });
  // Heights 300, 130 and 130 put the third row's bottom at 960 - 560 = 400.
  EXPECT_EQ(RowRect(2).y, 400);
  EXPECT_EQ(list->content->Object().Children().size(), 3u);

  const SceneObject* card = list->ShownRow(1);
  provided = 0;
  list->RefreshShownRows();
  EXPECT_EQ(provided, 3);
  // A refresh asks for each row anew, but the card gets its own object back.
  EXPECT_EQ(list->ShownRow(1), card);
}

}  // namespace
}  // namespace lumo::ui
