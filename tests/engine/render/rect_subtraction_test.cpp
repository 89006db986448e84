/*
 * Cuts sets of holes out of one 10 by 10 box and checks the number of pieces left, then probes a
 * grid of points to see that the pieces neither overlap, leave gaps nor enter a hole.
 */
#include "engine/render/rect_subtraction.h"

#include <gtest/gtest.h>

namespace lumo {
namespace {

// Every point of the box lies in exactly one piece where no hole covers it, and in none where one
// does; the pieces are as few as the bands allow.
TEST(RectSubtraction, LeavesWhatTheHolesDoNotCoverInFewPieces) {
  const Rect box{0, 0, 10, 10};
  struct Case {
    const char* name;
    std::vector<Rect> holes;
    size_t pieces;
  };
  // Counts come from cutting the box at the holes' top and bottom edges. The overlapping holes
  // give bands of 1, 2, 2, 2 and 1 pieces, 8 in all; the strip x 0 to 2 joins across two bands and
  // so does x 9 to 10, which leaves 6.
  const Case cases[] = {
      {"no hole", {}, 1},
      {"a hole over the whole box and past it", {{-1, -1, 12, 12}}, 0},
      {"a hole in the middle leaves a frame of four", {{3, 3, 4, 4}}, 4},
      {"a band across the whole width", {{-2, 4, 14, 2}}, 2},
      {"a hole over the left half", {{0, 0, 5, 10}}, 1},
      {"a hole outside the box", {{12, 2, 3, 3}}, 1},
      {"a hole that touches only the box's edge", {{10, 2, 3, 3}}, 1},
      {"a hole reaching in from the left", {{-5, 2, 10, 2}}, 3},
      {"two holes side by side cover one band", {{2, 3, 3, 3}, {5, 3, 3, 3}}, 4},
      {"overlapping holes", {{2, 2, 5, 5}, {4, 4, 5, 5}}, 6},
      {"holes at different heights, where pieces of the same sides join",
       {{2, 2, 2, 4}, {6, 4, 2, 4}},
       7},
      {"holes that together cover the box", {{0, 0, 10, 6}, {0, 5, 10, 5}}, 0},
  };
  // Both objects serve all the cases, so each call has to replace the pieces of the one before.
  RectSubtraction subtraction;
  std::vector<Rect> pieces;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    subtraction.Subtract(box, test.holes, pieces);
    EXPECT_EQ(pieces.size(), test.pieces);
    // Samples sit at quarter points such as 0.25 and 0.75, never on the whole-number edges, where
    // two touching pieces might both claim a point.
    for (float y = 0.25f; y < 10; y += 0.5f) {
      for (float x = 0.25f; x < 10; x += 0.5f) {
        const Vec2 point(x, y);
        const bool covered =
            std::ranges::any_of(test.holes, [&](const Rect& hole) { return hole.Contains(point); });
        const auto holding =
            std::ranges::count_if(pieces, [&](const Rect& piece) { return piece.Contains(point); });
        ASSERT_EQ(holding, covered ? 0 : 1) << x << ", " << y;
      }
    }
  }
}

}  // namespace
}  // namespace lumo
