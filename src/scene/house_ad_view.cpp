/*
 * Builds the full-screen house ad and the banner once, both hidden, then updates them from
 * HouseAdPresenter on every frame. The presenter holds the state; the view copies it into
 * visibility and text. The component sits on the root, not on either part, so hiding both doesn't
 * stop its updates.
 */
#include "scene/house_ad_view.h"

#include "app/gui/gui_manager.h"
#include "app/gui/gui_name.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "scene/kit/kit.h"
#include "services/house_ad_presenter.h"

namespace lumo {
namespace {

/// In front of every screen, the dialog included.
constexpr int kSortingOrder = 200;
constexpr float kBannerHeight = 56;

struct Copy {
  const char* title;
  const char* pitch;
};

// The switch has no default, and the return after it gives blank texts for a value outside the
// three kinds.
Copy CopyFor(HouseAdKind kind) {
  switch (kind) {
    case HouseAdKind::Interstitial:
      return {"Lantern Night", "A new song lights up the festival every week."};
    case HouseAdKind::Rewarded:
      return {"Watch to earn", "Stay to the end of the countdown for your reward."};
    case HouseAdKind::AppOpen:
      return {"Tonight's stage", "New songs and new rivals are waiting for you."};
  }
  return {"", ""};
}

}  // namespace

HouseAdView& HouseAdView::Build(SceneObject& root) {
  root.RunWhilePaused();
  auto& view = root.Add<HouseAdView>();
  auto content = kit::Screen(root, kSortingOrder);

  auto full = content.Child("HouseAd").Stretch();
  kit::Dim(full);
  auto panel = kit::Panel(full, kit::kPanel).Size(440, 560);
  kit::Tag(panel, "Ad").Anchor(ui::kTopLeft).At(18, -18);
  kit::Glow(panel, 300).At(0, 70);
  kit::Picture(panel, "ui/firefly").Size(150, 178).At(0, 70);
  view.title = kit::Label(panel, "", kit::kTitle).At(0, -90);
  view.pitch = kit::Paragraph(panel, "", 360, kit::kQuiet).At(0, -160);
  view.countdown = kit::Label(panel, "", kit::kCaption).At(0, -230);
  kit::CloseButton(panel, BIND(view, AdClose));
  // Hidden until OnFrame finds an ad to show.
  full.Object().SetActive(false);
  view.fullScreen = full.Object();

  // Below the safe area's content, across the screen's foot.
  auto strip = content.Child("HouseBanner").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0});
  strip.Height(kBannerHeight).StretchAcross(0);
  kit::Solid(strip, kit::kDeepNight).Stretch();
  kit::Tag(strip, "Ad").Anchor(ui::kLeft).At(14, 0);
  kit::Label(strip, "Lumo: new songs every week", kit::kCaption.Colored(kit::kCream)).At(20, 0);
  strip.Object().SetActive(false);
  view.banner = strip.Object();
  return view;
}

// Only tells the presenter. The panel itself is hidden by OnFrame, once Showing() is empty.
void HouseAdView::AdClose() { HouseAdPresenter::Current().Close(); }

bool HouseAdView::BannerHasRoom() const {
  // The banner stands where other screens keep their receptors and buttons, so it shows only
  // on the main menu, which leaves its foot free for it, with nothing in front.
  const Ref<GUIManager> manager = GUIManager::instance();
  // Also covers a missing manager, which counts as no room.
  if (!manager || !manager->IsShowed(GUIName::GUI_UIMainMenuHandler)) return false;
  for (const Ref<GUIHandlerBase>& handler : manager->listHandler) {
    // Any other shown screen takes the room: with the main menu and a dialog both up, the dialog's
    // handler makes this false.
    if (handler && handler->IsShowed() && handler->guiName != "UIMainMenu") return false;
  }
  return true;
}

void HouseAdView::OnFrame() {
  HouseAdPresenter& presenter = HouseAdPresenter::Current();
  // Real time, because the countdown must go on while the application is paused. It is advanced
  // before the state is read, so an ad that ends in this update is hidden in the same frame.
  presenter.Update(Time::RealDelta());

  const auto showing = presenter.Showing();
  fullScreen->SetActive(showing.has_value());
  if (showing) {
    const Copy copy = CopyFor(*showing);
    title->SetText(copy.title);
    pitch->SetText(copy.pitch);
    const int left = presenter.SecondsLeft();
    // With 5 seconds left, a rewarded ad reads "Reward in 5 s" and the other kinds "Closes in 5
    // s".
    countdown->SetText(*showing == HouseAdKind::Rewarded ? fmt::format("Reward in {} s", left)
                                                         : fmt::format("Closes in {} s", left));
  }
  // A full-screen ad hides the banner too. The room check comes last, so the screens are walked
  // only when a banner is wanted.
  banner->SetActive(presenter.BannerShown() && !showing && BannerHasRoom());
}

}  // namespace lumo
