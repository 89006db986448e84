/*
 * Runs the components that adapt the game to its screen on a headless host with a chosen size,
 * safe area and platform. They do their work in frames, so the tests set up objects, run one frame
 * and then read the screen size, the rectangles or the active flag.
 */
#include <gtest/gtest.h>

#include "app/check_notch.h"
#include "app/check_screen_api.h"
#include "app/disable_on_android.h"
#include "engine/host/device.h"
#include "engine/host/headless_host.h"
#include "engine/io/preferences.h"
#include "engine/object/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/node.h"
#include "support/temp_dir.h"

namespace lumo {
namespace {

struct Display {
  explicit Display(glm::ivec2 size, SafeInsets insets = {}, Platform platform = Platform::Android)
      : host({.dataDir = data.Path(), .size = size, .safeArea = insets, .platform = platform}) {}

  ui::Node Canvas() { return Scene::Current().AddRoot("Canvas").Add<ui::Canvas>().Object(); }

  // Declared before the host, which is constructed with this folder's path; members are built in
  // this order and destroyed in reverse, so the folder outlives the host.
  TempDir data;
  HeadlessHost host;
};

TEST(CheckScreenAPI, CapsTheWidthAndKeepsTheShapeNearTheDefaultHeight) {
  struct Case {
    glm::ivec2 screen;
    std::optional<glm::ivec2> capped;
  };
  // The width is cut to 720 and the height follows: 2340 * 720 / 1080 = 1560. A result close to
  // 1280 snaps to it, as 1922 gives 1281.3, while 1930 gives 1286.7 and stays at 1287. A screen
  // already 720 wide needs no change.
  const Case cases[] = {{{1080, 2340}, glm::ivec2{720, 1560}},
                        {{1080, 1920}, glm::ivec2{720, 1280}},
                        {{1080, 1922}, glm::ivec2{720, 1280}},
                        {{1080, 1930}, glm::ivec2{720, 1287}},
                        {{720, 1280}, std::nullopt}};
  for (const auto& [screen, capped] : cases) {
    EXPECT_EQ(CheckScreenAPI::CappedResolution(screen, 720, 1280), capped) << screen.y;
  }
}

TEST(CheckScreenAPI, AWeakDeviceGetsNoHDAndTheScreenIsCappedAfterTheFrame) {
  for (const auto& [frequency, hd] : {std::pair{600, false}, {2000, true}}) {
    Display display({1080, 1920});
    Device::Info().processorFrequency = frequency;
    auto& settings = Scene::Current().AddRoot("Settings").Add<CheckScreenAPI>();
    settings.HD_HEIGHT = 1280;
    settings.SettingEffect();
    EXPECT_EQ(Preferences::GetInt("HDGraphicOn"), hd ? 1 : 0);
    EXPECT_EQ(settings.option().HDGraphicOn(), hd);
    // The new size is only requested here and takes effect with the next frame, so code running
    // right after SettingEffect still sees the old width.
    EXPECT_EQ(Screen::Width(), 1080);
    display.host.Frame(1.0 / 60);
    EXPECT_EQ(Screen::Width(), 720);
    EXPECT_EQ(Screen::Height(), 1280);
  }
}

TEST(CheckNotch, ClearsTheNotchByItsAnchorsAndLeavesAFullSafeAreaAlone) {
  for (const int notch : {0, 120}) {
    Display display({1080, 2400}, {notch, 0});
    const ui::Node canvas = display.Canvas();
    const float canvasHeight = ui::RectTransform::Of(canvas.Object()).Size().y;
    const ui::Node top = canvas.Child("Top").Anchor(ui::kTopLeft).Size(100, 80).At(0, -10);
    top.Pivot({0, 0});
    top.Add<CheckNotch>().heightOffset = 4;
    const ui::Node bar = canvas.Child("Bar").Anchor(ui::kTop).Size(100, 80);
    bar.Add<CheckNotch>();
    display.host.Frame(1.0 / 60);
    EXPECT_EQ(CheckNotch::IsNotch(), notch > 0);
    // The inset is in screen pixels and must be scaled to canvas units: 120 of 2400 is 5% of the
    // canvas height.
    const float covered = notch / 2400.0f * canvasHeight;
    // An object anchored to a corner moves down by the covered part plus its own offset of 4.
    // Without a notch the offset is not applied either.
    EXPECT_FLOAT_EQ(top.GetRect().AnchoredPosition().y, -10 - (notch ? covered + 4 : 0));
    // The bar grows by the covered part instead of moving.
    EXPECT_FLOAT_EQ(bar.GetRect().Size().y, 80 + covered);
  }
}

TEST(DisableOnAndroid, HidesItsObjectOnlyThere) {
  for (const Platform platform : {Platform::Android, Platform::IOS}) {
    Display display({540, 960}, {}, platform);
    SceneObject& object = Scene::Current().AddRoot("Badge");
    object.Add<DisableOnAndroid>();
    display.host.Frame(1.0 / 60);
    EXPECT_EQ(object.IsActiveSelf(), platform != Platform::Android);
  }
}

}  // namespace
}  // namespace lumo
