#include <algorithm>
#include <array>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/host/screen.h"
#include "engine/object/scene_object.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_frame.h"
#include "gameplay/gameplay.h"
#include "gameplay/tr_arrow.h"
#include "gameplay/tr_arrow_controller.h"
#include "services/house_ad_presenter.h"

namespace lumo {
namespace {

struct Shape {
  glm::ivec2 size;
  SafeInsets insets;
};

// Phones short and tall, with and without a notch and a home bar, and a tablet.
const Shape kShapes[] = {{{540, 960}, {}},       {{1080, 2400}, {}}, {{1080, 2400}, {100, 60}},
                         {{1080, 2160}, {}},     {{768, 1024}, {}},  {{720, 1600}, {80, 48}},
                         {{1200, 1920}, {50, 0}}};

std::string Name(const Shape& shape) {
  return fmt::format("{}x{} {},{}", shape.size.x, shape.size.y, shape.insets.top,
                     shape.insets.bottom);
}

bool Overlaps(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

Rect ToDisplay(const Rect& rect) {
  return Rect::FromCorners(Screen::ToDisplay({rect.x, rect.Max().y}),
                           Screen::ToDisplay({rect.Max().x, rect.y}));
}

/// Where a text shows, in display pixels, as wide as its words; or the rectangle that holds it.
std::optional<Rect> Shown(std::string_view words, bool holder = false) {
  const std::vector<ui::VisibleObject> shown = ui::VisibleObjects();
  for (const ui::VisibleObject& visible : shown) {
    const auto* text = visible.object->Get<ui::Text>();
    if (!text || text->GetText() != words) continue;
    if (holder) {
      for (const ui::VisibleObject& parent : shown)
        if (parent.object == visible.object->Parent()) return ToDisplay(parent.rect);
      return std::nullopt;
    }
    Rect rect = visible.rect;
    const float width = std::max(rect.width, text->PreferredWidth() * ui::Canvas::ScaleFactor());
    rect.x = rect.Center().x - width / 2;
    rect.width = width;
    return ToDisplay(rect);
  }
  return std::nullopt;
}

/// Where each receptor's ring shows, in display pixels from the top left: left, down, up, right.
std::vector<Rect> Rings() {
  const TR_ArrowController& receptors = *Gameplay::Instance()->arrowController;
  std::vector<Rect> rings;
  for (const Ref<TR_Arrow>& arrow : receptors.arrows) {
    const Rect world = arrow->m_arrowSkin.front()->Bounds();
    const auto display = [&](Vec2 corner) {
      return Screen::ToDisplay(Vec2(receptors.arrowCamera->WorldToScreenPoint({corner, 0})));
    };
    const Vec2 a = display(world.Min()), b = display(world.Max());
    rings.push_back(Rect::FromCorners(glm::min(a, b), glm::max(a, b)));
  }
  return rings;
}

// The first play's prompt names a key under each receptor, and the arrow keys under those; they
// must stand clear of the rings, wherever the screen's shape puts the stage.
TEST(ScreenFit, TheTutorialsKeysStandUnderTheirReceptorsAndClearOfThem) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(Name(shape));
    Driver driver({.host = {.size = shape.size, .safeArea = shape.insets}});
    driver.Wait("UIGameplay", 60);
    driver.Step(1);
    const std::vector<Rect> rings = Rings();
    const Rect safe{0, static_cast<float>(shape.insets.top), static_cast<float>(shape.size.x),
                    static_cast<float>(shape.size.y - shape.insets.top - shape.insets.bottom)};

    std::vector<Rect> keys;
    for (const char* key : {"D", "F", "J", "K"}) keys.push_back(Shown(key, true).value_or(Rect{}));
    const std::optional<Rect> caption = Shown("or the arrow keys");
    ASSERT_TRUE(caption.has_value());
    for (size_t lane = 0; lane < 4; ++lane) {
      SCOPED_TRACE("DFJK"[lane]);
      const Rect& key = keys[lane];
      ASSERT_FALSE(key.IsEmpty());
      // Under its own ring, centred on it, and inside the safe area.
      EXPECT_GE(key.y, rings[lane].Max().y);
      EXPECT_NEAR(key.Center().x, rings[lane].Center().x, rings[lane].width / 4);
      EXPECT_TRUE(safe.Contains(key.Min()) && safe.Contains(key.Max() - Vec2(1))) << key.y;
    }
    for (const Rect& ring : rings) {
      EXPECT_FALSE(Overlaps(*caption, ring)) << caption->y << " against a ring at " << ring.y;
      for (const Rect& key : keys) EXPECT_FALSE(Overlaps(key, ring));
    }
    for (const Rect& key : keys) EXPECT_FALSE(Overlaps(*caption, key));
    EXPECT_TRUE(safe.Contains(caption->Min()) && safe.Contains(caption->Max() - Vec2(1)))
        << caption->y;
    // With the caps, whatever room a home bar leaves: just under them, centred on the row.
    const float capsBottom =
        std::ranges::max(keys, {}, [](const Rect& key) { return key.Max().y; }).Max().y;
    EXPECT_GE(caption->y, capsBottom);
    EXPECT_LT(caption->y - capsBottom, keys.front().height / 2);
    EXPECT_NEAR(caption->Center().x, (keys.front().Center().x + keys.back().Center().x) / 2, 2);
    EXPECT_GT(caption->height, keys.front().height / 3);
  }
}

/// The middle colour of a row of the screenshot, which stars and lanterns do not move.
std::array<int, 3> RowColour(const Bitmap& shot, int y) {
  std::array<std::vector<int>, 3> channels;
  for (int x = 0; x < shot.width; ++x) {
    const Pixel& pixel = shot.At(x, y);
    channels[0].push_back(pixel.r);
    channels[1].push_back(pixel.g);
    channels[2].push_back(pixel.b);
  }
  std::array<int, 3> middle{};
  for (size_t i = 0; i < 3; ++i) {
    std::ranges::nth_element(channels[i], channels[i].begin() + shot.width / 2);
    middle[i] = channels[i][shot.width / 2];
  }
  return middle;
}

// Where a notch keeps the menu below the top of the screen, the title's night sky goes on up to
// the edge rather than stopping under a strip of another colour.
TEST(ScreenFit, TheMenusSkyGoesOnUnderTheNotch) {
  for (const Shape& shape : kShapes) {
    if (shape.insets.top == 0) continue;
    SCOPED_TRACE(Name(shape));
    Driver driver({.host = {.size = shape.size, .safeArea = shape.insets},
                   .preferences = {{"StorageData", R"({"isFirstTimePlay": false,
                       "lastLogin": "2027-03-01T08:00:00", "todayClaimedState": 2})"}}});
    driver.Wait("UIMainMenu", 30);
    ASSERT_TRUE(driver.StepUntil([] { return !HouseAdPresenter::Current().Showing(); }, 10));
    driver.Step(1);
    const Bitmap shot = driver.Screenshot();
    const int edge = shape.insets.top;
    const std::array<int, 3> under = RowColour(shot, edge / 2), below = RowColour(shot, edge + 2);
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(under[i], below[i], 6) << "channel " << i;
  }
}

}  // namespace
}  // namespace lumo
