/*
 * Checks three components that adapt the stage to its device: a camera fitted to the screen's
 * shape, a light placed by that shape and a decoration that hides itself. The screen tests set the
 * display first, then add the component with its settings, run one frame and read the result.
 */
#include <gtest/gtest.h>

#include "app/device/device_profile.h"
#include "engine/host/screen.h"
#include "engine/object/scene_object.h"
#include "engine/render/camera.h"
#include "gameplay/stage/light_bottom_position_by_resolution_ratio.h"
#include "gameplay/stage/low_device_will_disable_this.h"
#include "gameplay/stage/tr_multi_screen_camera.h"
#include "support/bare_scene.h"

namespace lumo {
namespace {

TEST(TR_MultiScreenCamera, FitsTheCameraBetweenItsPresetsByTheScreensShape) {
  struct Case {
    glm::ivec2 screen;
    float size, y;
  };
  // 9:16 holds the min preset, 9:21 the max; 3:4 is wider and 9:24 taller than either.
  for (const Case& c :
       {Case{{900, 1600}, 18, 12}, Case{{900, 1850}, 20, 13}, Case{{900, 2100}, 22, 14},
        Case{{900, 1200}, 18, 12}, Case{{900, 2400}, 22, 14}}) {
    BareScene scene;
    Screen::SetDisplay(c.screen);
    Camera& camera = Scene::Current().AddRoot("Camera").Add<Camera>();
    scene.Add<TR_MultiScreenCamera>([&](TR_MultiScreenCamera& fit) {
      fit.m_minRatio = {{9, 16}, 18, {0, 12, -10}};
      fit.m_maxRatio = {{9, 21}, 22, {0, 14, -10}};
      fit.m_camera = camera;
      fit.m_cameraTrsf = camera.Object();
    });
    scene.Frame();
    // The fit is linear in height over width. At a width of 900 the presets stand at heights 1600
    // and 2100, and 1850 lies halfway, giving size 20 and y 13. Width over height would put it at
    // about 0.57 of the way instead. Shapes beyond a preset take that preset's values.
    EXPECT_FLOAT_EQ(camera.orthographicSize, c.size) << c.screen.y;
    EXPECT_FLOAT_EQ(camera.GetTransform().Position().y, c.y) << c.screen.y;
    EXPECT_FLOAT_EQ(camera.GetTransform().Position().z, -10);
  }
}

TEST(LightBottomPositionByResolutionRatio, KeepsItsSideAtADistanceSetByTheScreensShape) {
  struct Case {
    glm::ivec2 screen;
    float from, to;
  };
  // At 1080 x 1920 the distance is 64.92 x 0.5625, about 36.5. At 1080 x 1800 the factor is 0.36,
  // not the plain ratio of 0.6. A light that starts at x = 0 goes to the negative side.
  for (const Case& c :
       {Case{{1080, 1920}, 5, 64.92f * 1080 / 1920}, Case{{1080, 1800}, 5, 64.92f * 0.36f},
        Case{{1080, 1920}, -3, -64.92f * 1080 / 1920},
        Case{{1080, 1920}, 0, -64.92f * 1080 / 1920}}) {
    BareScene scene;
    Screen::SetDisplay(c.screen);
    auto& light = scene.Add<LightBottomPositionByResolutionRatio>([&](auto& light) {
      light.GetTransform().SetLocalPosition({c.from, -4, 2});
    });
    scene.Frame();
    EXPECT_NEAR(light.GetTransform().LocalPosition().x, c.to, 1e-3f) << c.screen.y << c.from;
    EXPECT_EQ(light.GetTransform().LocalPosition().y, -4);
  }
}

TEST(LowDeviceWillDisableThis, HidesOnItsFirstFrameWhateverTheDevice) {
  BareScene scene;
  // This secures the premise: the device is unidentified, so hiding on the first frame cannot come
  // from a weak profile.
  ASSERT_EQ(DeviceProfile::GetDeviceProfile(), ProfileRange::Unidentified);
  auto& decoration = scene.Add<LowDeviceWillDisableThis>();
  scene.Frame();
  EXPECT_FALSE(decoration.Object().IsActive());
  // Shown again on a weak device, it hides itself within a hundred frames.
  decoration.Object().SetActive(true);
  scene.Step(100.0 / 60);
  EXPECT_FALSE(decoration.Object().IsActive());
}

}  // namespace
}  // namespace lumo
