#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "engine/render/software_backend.h"

namespace lumo {
namespace {

Bitmap Rasterise(const DrawList& list, Size picture) {
  SoftwareBackend backend(picture);
  backend.Begin(nullptr, list.Background());
  backend.Submit(list);
  return backend.Display();
}

// A screen that the resolution cap stretches over a display of another shape has a density of
// its own on each axis. An opaque band over a filled target, at many heights, is drawn as built
// and after DropHidden: the two pictures must be the same.
TEST(DrawList, LeavesOutWhatIsHiddenOnAStretchedTarget) {
  struct Case {
    const char* name;
    Vec2 target;
    Size picture;
  };
  const Case cases[] = {
      {"as wide a share as high", {72, 1280}, {108, 1920}},
      {"taller than its share", {72, 1280}, {108, 1922}},
      {"shorter than its share", {72, 1281}, {108, 1921}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    for (float low = 3.1f; low < test.target.y - 70; low += 23.3f) {
      DrawList list;
      list.Reset(test.target, Vec2(test.picture) / test.target, kBlack);
      list.AddSprite(nullptr, Mat4(1), {0, 0, test.target.x, test.target.y},
                     {.color = {1, 0, 0, 1}});
      list.AddSprite(nullptr, Mat4(1), {10.3f, low, 50, 60.6f}, {.color = {0, 0, 1, 1}});
      const Bitmap whole = Rasterise(list, test.picture);
      list.DropHidden();
      const Bitmap cut = Rasterise(list, test.picture);
      ASSERT_EQ(whole.pixels, cut.pixels) << "a band from " << low;
    }
  }
}

}  // namespace
}  // namespace lumo
