#include "scene/kit/backdrops.h"

#include "scene/kit/elements.h"
#include "scene/kit/gradient.h"
#include "scene/kit/motion.h"
#include "scene/kit/panels.h"
#include "scene/kit/starfield.h"

namespace lumo::kit {
namespace {

/// An odd number of 540-wide tiles, so that one is centred; enough for any window.
constexpr float kPanoramaWidth = 540 * 9;
constexpr Color kSkyTop = Color::Hex(0x120c33);
/// The share of the title picture's height that lies below the horizon.
constexpr float kHorizon = 0.3f;

ui::Node Blend(ui::Node parent, std::string name, std::vector<Gradient::Stop> stops) {
  return parent.Child(std::move(name)).Stretch().With<Gradient>(std::move(stops));
}

ui::Node NightSky(ui::Node parent) {
  auto sky = Blend(parent, "Sky",
                   {{0, kSkyTop},
                    {0.63f, Color::Hex(0x47257a)},
                    {0.87f, Color::Hex(0xd8588a)},
                    {1, Color::Hex(0xffab6b)}});
  sky.Child("Stars").Anchors({0, 0.35f}, ui::kTopRight).Add<Starfield>();
  return sky;
}

ui::Widget<ui::Image> Panorama(ui::Node parent, std::string_view sprite, Vec2 anchor) {
  auto image = Picture(parent, sprite).Anchor(anchor).Width(kPanoramaWidth);
  image->mode = ui::ImageMode::Tile;
  return image;
}

/// Its foot goes a little below the sky's, so that no seam shows.
void Hills(ui::Node sky, std::string_view sprite, Color color) {
  Panorama(sky, sprite, ui::kBottom).At(0, -2)->color = color;
}

}  // namespace

ui::Node Backdrop(ui::Node node) {
  return Blend(Underlay(node), "Backdrop", {{0, kNight}, {0.3f, kNight}, {1, kDeepNight}});
}

ui::Node TitlePicture(ui::Node node) {
  auto picture = Underlay(node).Named("TitlePicture");
  auto sky = NightSky(picture).Anchors({0, kHorizon}, ui::kTopRight);
  auto moon = Glow(sky, 230, kCream.WithAlpha(0.35f)).Anchor(ui::kTop).At(170, -120);
  Icon(moon, "moon", 92);
  Hills(sky, "ui/hills_far", Color::Hex(0x6b3184));
  Hills(sky, "ui/hills_middle", Color::Hex(0x40226f));
  Hills(sky, "ui/hills_near", kNight);
  Blend(picture, "Ground", {{0, kNight}, {1, kDeepNight}}).Anchors(ui::kBottomLeft, {1, kHorizon});
  LanternString(picture).At(0, -40);
  Logo(picture, 144).Anchors({0.5f, 0.67f}, {0.5f, 0.67f});
  Firefly(picture, 1.25f).Anchors({0.5f, kHorizon}, {0.5f, kHorizon}).At(-6, -14);
  return picture;
}

ui::Node TitleHeader(ui::Node parent) {
  auto header = parent.Child("TitleHeader").Anchor(ui::kTop).Size(540, kTitleHeaderHeight);
  // The sky goes on above the band, for a list that is pulled down past its top.
  Solid(header, kSkyTop).Anchor(ui::kTop).Size(kPanoramaWidth, 300).At(0, 299);
  Hills(NightSky(header).StretchAcross((540 - kPanoramaWidth) / 2), "ui/hills_near", kNight);
  LanternString(header).At(0, -40);
  Logo(header, 92).Anchors(ui::kTop, ui::kTop).At(-90, -182);
  Firefly(header, 0.8f).Anchors(ui::kBottom, ui::kBottom).At(162, 18);
  return header;
}

ui::Node SkyAboveSafeArea(ui::Node page) {
  // Taller than any notch; it shows only where the screen goes on above the page.
  auto sky = Solid(page, kSkyTop).Named("SkyAboveSafeArea").Anchor(ui::kTop).Pivot(ui::kBottom);
  sky.Size(kPanoramaWidth, 400);
  sky.Child("Stars").Stretch().Add<Starfield>();
  return sky;
}

ui::Node Sunburst(ui::Node parent, float size) {
  auto rays = Icon(parent, "sunburst", size, kGold.WithAlpha(0.07f));
  rays.Add<Spin>(-5.0f);
  return rays;
}

ui::Node LanternString(ui::Node parent) { return Panorama(parent, "ui/lantern_string", ui::kTop); }

ui::Node Firefly(ui::Node parent, float scale) {
  auto firefly = Picture(parent, "ui/firefly").Scale(scale);
  if (firefly->sprite) firefly.Pivot(firefly->sprite->pivot);
  firefly.Add<Bob>(3 * scale);
  return firefly;
}

ui::Node Logo(ui::Node parent, float size) {
  return Label(parent, "LUMO", kBanner.Sized(size)).Named("Logo");
}

}  // namespace lumo::kit
