/*
 * Builds the lucky wheel's modal: the wheel, a free spin that shares its place with a countdown,
 * and a spin paid for with an ad. UILuckyWheel is added first, and the helpers fill its fields and
 * bind buttons to it. Each segment appends its glow, disc and text to three lists, so one index
 * means the same segment in all of them. The screen also gets a coin template and the two ends of
 * the coins' flight.
 */
#include "engine/object/template.h"
#include "engine/ui/button.h"
#include "scene/kit/kit.h"
#include "scene/screens/menu_templates.h"
#include "scene/screens/screen_order.h"
#include "screens/ui_lucky_wheel.h"
#include "screens/widgets/tr_state_visual_toggle.h"

namespace lumo {
namespace {

constexpr float kWheel = 340;
// The reach is 170 - 62 = 108 from the hub. A face of 92 then spans 62 to 154, just inside the
// slate disc, whose radius is 156.
constexpr float kSegmentReach = kWheel / 2 - 62;
constexpr float kSegmentFace = 92;

Template Coin() {
  return {"Coin", [](ui::Node root) { kit::Icon(root, "coin", 34).Named("CoinIcon"); }};
}

// Segment k stands at -60 x k degrees, so a wheel turned to 60 x k brings it under the pointer.
void Segment(ui::Node wheel, UILuckyWheel& screen, int k) {
  // The arm is as large as the wheel and shares its centre, so turning it carries its children
  // round the hub. For k = 2 it is named Segment3 and turned by -120 degrees.
  const ui::Node arm = wheel.Child(fmt::format("Segment{}", k + 1)).Size(kWheel).Rotate(-60.0f * k);
  // Half a step further on, the spoke falls between two segments: for k = 2 it is at -150, midway
  // between -120 and -180.
  const ui::Node spoke = wheel.Child("Spoke").Size(kWheel).Rotate(-60.0f * k - 30);
  // From the hub to short of the rims, which it stays under.
  constexpr float kFrom = 32, kTo = kWheel / 2 - 18;
  // It runs from 32, the hub's radius, to 170 - 18 = 152, so it is 120 long with its middle at 92.
  kit::Solid(spoke, kit::kInk).Size(6, kTo - kFrom).At(0, (kFrom + kTo) / 2);
  screen.m_lightEffect.push_back(
      kit::Glow(arm, kSegmentFace + 70, kit::kCream).At(0, kSegmentReach).Hidden());
  screen.moneyImages.push_back(
      kit::Rounded(arm, kit::kSky, kSegmentFace / 2).Size(kSegmentFace).At(0, kSegmentReach));
  const ui::Node face = arm.Child("Face").Size(kSegmentFace).At(0, kSegmentReach);
  kit::Icon(face, "coin", 30).At(0, 16);
  screen.moneyTexts.push_back(
      kit::Label(face, "+0", kit::kBody.Colored(kit::kInk).Sized(24)).Width(84).At(0, -16));
}

void Wheel(ui::Node panel, UILuckyWheel& screen) {
  const ui::Node stand = panel.Child("Stand").Size(kit::kModalInnerWidth, kWheel + 30);
  kit::Glow(stand, kWheel + 90, kit::kGold.WithAlpha(0.45f));
  const ui::Node wheel = stand.Child("Wheel").Size(kWheel).At(0, -10);
  screen.luckyWheel = wheel.Object();
  // Three discs of radius 170, 162 and 156 lie on one another, leaving a gold rim of 8 and an ink
  // rim of 6. Each corner radius must shrink by the same amount as its inset for the disc to stay
  // round.
  kit::Rounded(wheel, kit::kGold, kWheel / 2).Stretch();
  kit::Rounded(wheel, kit::kInk, kWheel / 2 - 8).Stretch(8);
  kit::Rounded(wheel, kit::kSlate, kWheel / 2 - 14).Stretch(14);
  // The fixed step of 60 degrees fills the circle with exactly six segments; fewer would leave a
  // gap and more would overlap.
  for (int k = 0; k < UILuckyWheel::kSegments; ++k) Segment(wheel, screen, k);
  // The hub and the pointer hang on the stand, not on the wheel, so they keep still while it
  // turns.
  const ui::Node hub = stand.Child("Hub").Size(64).At(0, -10);
  kit::Rounded(hub, kit::kInk, 32).Stretch();
  kit::Rounded(hub, kit::kGold, 26).Stretch(6);
  kit::Icon(hub, "star", 30, kit::kInk);
  kit::Icon(stand, "chevron_down", 54, kit::kRose).Anchor(ui::kTop).At(0, 12).Named("Pointer");
  screen.startPos = hub.Child("CoinStart").Object();
}

void SpinButtons(ui::Node panel, UILuckyWheel& screen) {
  const ui::Node free = panel.Child("FreeSpin").Size(kit::kModalInnerWidth, kit::kLargeButton.y);
  // The button and the countdown stand in the same place, so the toggle must show one of them at a
  // time.
  auto& toggle = free.Add<tr_StateVisualToggle>();
  screen.m_spinBtn = toggle;
  const auto button =
      kit::Button(free, "Free spin", kit::Primary, BIND(screen, EditorBinding_FreeSpin));
  screen.m_freeSpinButton = *button;
  toggle.m_on = button.Object();
  const ui::Node countdown = free.Child("Countdown").Size(kit::kLargeButton.x, kit::kLargeButton.y);
  kit::Pill(countdown, kit::kInk).Stretch();
  kit::Icon(countdown, "clock", 30, kit::kMuted).Anchor(ui::kLeft).At(24, 0);
  kit::Label(countdown, "Free spin in", kit::kQuiet, HAlign::Left)
      .Width(170)
      .Anchor(ui::kLeft)
      .At(64, 0);
  screen.remainTimeText = kit::Label(countdown, "0:00:00", kit::kBody, HAlign::Right)
                              .Width(120)
                              .Anchor(ui::kRight)
                              .At(-26, 0);
  toggle.m_off = countdown.Object();

  const auto ad = kit::Button(panel, "Spin", kit::Gold, BIND(screen, EditorBinding_AdsSpin));
  kit::AddIcon(ad, "video");
  screen.m_adsSpinButton = *ad;
}

}  // namespace

void BuildLuckyWheel(SceneObject& root) {
  auto& screen = root.Add<UILuckyWheel>();
  const ui::Node content = kit::Screen(root, screen_order::kLuckyWheel);
  const ui::Node panel = kit::Modal(content, "Lucky Wheel");
  kit::CloseButton(panel, BIND(screen, EditorBinding_Close));
  Wheel(panel, screen);
  SpinButtons(panel, screen);
  screen.amountSprites = {kit::kSky, kit::kTeal, kit::kLime, kit::kAmber, kit::kRose, kit::kGold};
  // The coins fly to the balance in the menu's top left corner.
  screen.endPos =
      content.Child("CoinTarget").Anchor(ui::kTopLeft).At(kit::kMargin + 24, -38).Object();
  screen.coinTemplate = Coin();
}

}  // namespace lumo
