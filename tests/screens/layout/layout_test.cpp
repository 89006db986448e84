/*
 * Drives four layout components in a small UI scene and reads the geometry they leave: a panel
 * dragged along with a list, a watcher that reports an item sinking below its holder, a camera
 * texture sized to the screen, and a box mesh that is widened without stretching what lies inside.
 * Each test wires the component's fields by hand, then moves, drags or scales something and runs
 * frames where the component needs them to act.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "screens/layout/fit_ui_render_texture.h"
#include "screens/layout/nine_slice.h"
#include "screens/layout/scroll_detect.h"
#include "screens/layout/synce_pass_bottom.h"
#include "support/ui_scene.h"

namespace lumo {
namespace {

// A panel resting at its lower stop, -300, that may rise to 0, beside a list whose content is five
// times its height and so has room to scroll.
struct SlidingPanel {
  UiScene scene;
  ui::Node panel = scene.root.Child("Panel").Size(540, 200).At(0, -300);
  ui::Node list = scene.root.Child("List").Size(540, 400);
  ScrollDetect& detect = list.Add<ScrollDetect>();

  SlidingPanel() {
    auto& view = list.Add<ui::ScrollView>();
    view.content = list.Child("Content").Anchor(ui::kTop).Size(540, 2000);
    detect.contentSR = view;
    detect.RectPanel = panel;
    detect.RectContentItems = view.content;
    detect.lineDown = -300;
    detect.lineUp = 0;
  }
  float PanelY() const { return panel.GetRect().AnchoredPosition().y; }
  // Drags from 100 to the given height, with a frame between the move and the release. With
  // moveOnRelease the finger lets go 5 units further on and so is still moving; without it the
  // release falls on the last dragged point and counts as standing still.
  void DragUp(float to, bool moveOnRelease) {
    detect.OnBeginDrag({.position = {270, 100}});
    detect.OnDrag({.position = {270, to}});
    scene.Frame();
    detect.OnEndDrag({.position = {270, moveOnRelease ? to + 5 : to}});
  }
};

TEST(ScrollDetect, AReleasedPanelGlidesOnAndSlowsUnlessTheFingerStoodStill) {
  SlidingPanel still;
  still.DragUp(140, false);
  const float heldAt = still.PanelY();
  still.scene.Step(0.5);
  // The flag stays true for a panel that was held still and reads false for one that was flung and
  // glides by itself.
  EXPECT_TRUE(still.detect.scrolling);
  EXPECT_EQ(still.PanelY(), heldAt);

  SlidingPanel flung;
  flung.DragUp(140, true);
  EXPECT_FALSE(flung.detect.scrolling);
  // lastStep starts out huge so that the first step passes the check for slowing down, whatever
  // its size.
  float last = flung.PanelY(), lastStep = 1e9f;
  for (int frame = 0; frame < 5; ++frame) {
    flung.scene.Frame();
    const float step = flung.PanelY() - last;
    EXPECT_GT(step, 0);
    EXPECT_LT(step, lastStep);
    last = flung.PanelY();
    lastStep = step;
  }
  flung.scene.Step(1);
  EXPECT_EQ(flung.PanelY(), 0);  // Held at its upper stop.
}

TEST(SyncePassBottom, ReportsOnlyOnceTheLastItemIsAHeightBelow) {
  UiScene scene;
  const ui::Node holder = scene.root.Child("Holder").Size(100, 200);
  auto& watcher = holder.Add<SyncePassBottom>();
  const ui::Node item = holder.Child("Last");
  watcher.SetLastItem(item.Object());
  std::vector<float> reports;
  watcher.sig_OnPassBottomPos.Connect(&watcher,
                                      [&](float distance) { reports.push_back(distance); });
  item.At(0, -150);
  scene.Frame();
  EXPECT_TRUE(reports.empty());
  // The holder is 200 high. At -150 the item is less than that below and nothing is reported; at
  // -250 it is past, and the distance given is 300 - 250 = 50.
  item.At(0, -250);
  scene.Frame();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_FLOAT_EQ(reports[0], 200 * 1.5f - 250);
}

TEST(FitUIRenderTexture, TakesTheScreenWidthAndItsShareOfTheHeight) {
  EXPECT_EQ(FitUIRenderTexture::HeightFor(2400), 1021);
  UiScene scene({1080, 2400});
  auto& camera = scene.root.Child("Camera").Add<Camera>();
  const ui::Node image = scene.root.Child("Image").Size(100);
  auto& fit = image.Add<FitUIRenderTexture>();
  fit.renderCamera = camera;
  fit.imageToDisplay = image.With<ui::RawImage>();
  scene.Frame();
  ASSERT_NE(camera.targetTexture, nullptr);
  EXPECT_EQ(camera.targetTexture->Width(), 1080);
  EXPECT_EQ(camera.targetTexture->Height(), 1021);
  // Switching the image off must take the texture from the camera at once: no frame runs before
  // the check.
  image.Object().SetActive(false);
  EXPECT_EQ(camera.targetTexture, nullptr);
}

TEST(NineSlice, MovesEachSideOutWholeAndLeavesAnUnscaledMeshAlone) {
  UiScene scene;
  auto mesh = std::make_shared<NineSliceMesh>();
  mesh->vertices = {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, {0.2f, -0.1f, 0}};
  mesh->triangles = {0, 1, 2};
  auto& slice = scene.root.Child("Box").Add<NineSlice>();
  slice.originalMesh = mesh;
  scene.Frame();
  slice.SetScale(1, 1, 1);
  EXPECT_EQ(slice.sharedMesh->vertices, mesh->vertices);
  // Scaling the width by 3 takes the sides from 0.5 to 1.5, a shift of 1 outward. Each vertex is
  // moved by that shift towards its own side and not multiplied, so 0.2 becomes 1.2 and not 0.6.
  slice.SetScale(3, 1, 1);
  const std::vector<Vec3> wide = {{-1.5f, -0.5f, -0.5f}, {1.5f, 0.5f, 0.5f}, {1.2f, -0.1f, 0}};
  EXPECT_EQ(slice.sharedMesh->vertices, wide);
  EXPECT_EQ(slice.sharedMesh->boundsMax, Vec3(1.5f, 0.5f, 0.5f));
}

}  // namespace
}  // namespace lumo
