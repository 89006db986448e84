/*
 * Builds the daily reward screen: a modal with a column of seven rows, one for each day. Slot
 * builds a row, gives its component references to the parts it controls, and adds that component
 * to the screen's list. The rows share one coin target, which lies outside the panel.
 */
#include "engine/object/template.h"
#include "scene/kit/kit.h"
#include "scene/screens/menu_templates.h"
#include "scene/screens/screen_order.h"
#include "screens/tr_claim_daily_reward.h"
#include "screens/ui_daily_reward.h"
#include "screens/widgets/tr_state_visual_toggle.h"

namespace lumo {
namespace {

constexpr int kDays = 7;
constexpr float kRowHeight = 70;
constexpr Vec2 kClaimButton{128, 52};

// A recipe for one coin, which every row stores as its coinTemplate.
Template Coin() {
  return {"Coin", [](ui::Node root) { kit::Icon(root, "coin", 30).Named("CoinIcon"); }};
}

// A row: the day on the left, the amount in the middle and the claim on the right.
void Slot(ui::Node list, UIDailyReward& screen, ui::Node coinTarget, int day) {
  const ui::Node row =
      list.Child(fmt::format("Day{}", day)).Size(kit::kModalInnerWidth, kRowHeight);
  auto& slot = row.Add<TR_ClaimDailyReward>();
  // Slots are added as the loop runs, so day 1 is at index 0 and day 7 at index 6.
  screen.m_claimSlots.push_back(slot);
  slot.m_claimColor = kit::kLime.WithAlpha(0.55f);
  slot.m_claimX5Color = kit::kGold.WithAlpha(0.6f);
  // Reaches 5 beyond the row and is added before the slate face, so just a lime rim shows around
  // it.
  slot.m_lightBGEffect = kit::Rounded(row, kit::kLime, 24).Stretch(-5);
  kit::Rounded(row, kit::kSlate, 20).Stretch();
  slot.m_TitleText = kit::Label(row, "day 1", kit::kQuiet.Colored(kit::kCream), HAlign::Left)
                         .Width(96)
                         .Anchor(ui::kLeft)
                         .At(18, 0);
  // The icon takes the first 30, and the text runs from 38 for 112, to the end of the 150.
  const ui::Node amount = row.Child("Amount").Size(150, kRowHeight).Anchor(ui::kLeft).At(108, 0);
  kit::Icon(amount, "coin", 30).Anchor(ui::kLeft).At(0, 0);
  slot.m_moneyText = kit::Label(amount, "+0", kit::kBody.Colored(kit::kGold), HAlign::Left)
                         .Width(112)
                         .Anchor(ui::kLeft)
                         .At(38, 0);

  const ui::Node claims =
      row.Child("Claims").Size(kClaimButton.x, kClaimButton.y).Anchor(ui::kRight).At(-10, 0);
  // Both buttons fill the same 128 x 52 place, and the toggle chooses between them: on is the
  // plain claim, off is the x5 one with the video icon.
  auto& toggle = claims.Add<tr_StateVisualToggle>();
  slot.m_buttonsToggle = toggle;
  toggle.m_on =
      kit::Button(claims, "Claim", kit::Primary, BIND(slot, EditorBinding_Claim), kClaimButton)
          .Object();
  const auto five =
      kit::Button(claims, "x5", kit::Gold, BIND(slot, EditorBinding_ClaimX5), kClaimButton);
  kit::AddIcon(five, "video");
  toggle.m_off = five.Object();

  // Added after the texts and the buttons so that it darkens them all when shown. The stamp comes
  // later still, and so stays bright.
  slot.m_claimedShadow =
      kit::Rounded(row, kit::kInk.WithAlpha(0.55f), 20).Stretch().Hidden().Object();
  // Centred where the buttons are: 48 and half of 52 make 74 from the right edge, as do 10 and
  // half of 128. The radius of 26 makes it a circle.
  const ui::Node stamp = row.Child("Stamp").Size(52).Anchor(ui::kRight).At(-48, 0).Hidden();
  kit::Rounded(stamp, kit::kLime, 26).Stretch();
  kit::Icon(stamp, "tick", 34, kit::kInk);
  slot.m_claimedStamp = stamp.Object();

  // 15 is half the icon's width of 30, so this marks the middle of the coin.
  slot.startPos = amount.Child("CoinStart").Anchor(ui::kLeft).At(15, 0).Object();
  slot.endPos = coinTarget.Object();
  slot.coinTemplate = Coin();
}

}  // namespace

void BuildDailyReward(SceneObject& root) {
  auto& screen = root.Add<UIDailyReward>();
  const ui::Node content = kit::Screen(root, screen_order::kDailyReward);
  const ui::Node panel = kit::Modal(content, "Daily Reward");
  kit::CloseButton(panel, BIND(screen, EditorBinding_Close));
  kit::Label(panel, "Come back every day for more", kit::kQuiet).Size(kit::kModalInnerWidth, 30);
  const ui::Node list = kit::Column(panel, 10);
  // A child of the content and not of the panel, whose vertical layout would otherwise place it as
  // one more item. It is 42 from the left and 38 below the top.
  const ui::Node coinTarget =
      content.Child("CoinTarget").Anchor(ui::kTopLeft).At(kit::kMargin + 24, -38);
  // Seven rows of 70 with six gaps of 10 make the column 550 high, and the modal grows to hold it.
  for (int day = 1; day <= kDays; ++day) Slot(list, screen, coinTarget, day);
}

}  // namespace lumo
