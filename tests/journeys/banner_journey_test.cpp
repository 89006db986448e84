#include <gtest/gtest.h>

#include "app/gui/gui_manager.h"
#include "app/gui/gui_name.h"
#include "drive/driver.h"
#include "engine/object/scene_object.h"
#include "engine/ui/recycling_list.h"
#include "screens/ui_dialog.h"
#include "screens/ui_main_menu.h"
#include "services/house_ad_presenter.h"

namespace lumo {
namespace {

constexpr std::string_view kBannerText = "Lumo: new songs every week";

bool Overlaps(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::optional<Rect> BannerRect(const Driver& driver) {
  for (const Driver::Widget& widget : driver.Widgets()) {
    if (widget.text == kBannerText) return widget.rect;
  }
  return std::nullopt;
}

TEST(BannerJourney, TheBannerShowsOnTheMainMenuAndCoversNoButton) {
  // Today's reward is already taken, so that the daily screen stays shut.
  Driver driver({.preferences = {{"StorageData", R"({"isFirstTimePlay": false,
      "lastLogin": "2027-03-01T08:00:00", "todayClaimedState": 2})"}}});
  driver.Wait("UIMainMenu", 30);
  ASSERT_TRUE(driver.StepUntil([] { return !HouseAdPresenter::Current().Showing(); }, 10));
  ASSERT_TRUE(driver.StepUntil([&] { return BannerRect(driver).has_value(); }, 10));
  // The strip across the screen's foot that carries the banner's text.
  const Rect label = *BannerRect(driver);
  const Rect banner{-1e4f, label.y + label.height / 2 - 28, 2e4f, 56};
  const auto coversNoButton = [&] {
    for (const Driver::Widget& widget : driver.Widgets()) {
      if (widget.interactable) {
        EXPECT_FALSE(Overlaps(widget.rect, banner)) << widget.name;
      }
    }
  };
  coversNoButton();
  // The catalogue's last card scrolls up clear of the banner, over its mask.
  UIMainMenu& menu = *GUIManager::instance()->GetGUI<UIMainMenu>(GUIName::GUI_UIMainMenuHandler);
  EXPECT_TRUE(menu.m_bottomBannerMask->IsActive());
  menu.m_list->SetOffset(menu.m_list->MaxOffset());
  driver.Step(1);
  coversNoButton();
  // Another screen in front, such as a notice, takes the banner away, and it comes back after.
  UIDialog::Open(DialogType::OK, "Notice", "Hello");
  driver.Step(1);
  EXPECT_FALSE(BannerRect(driver).has_value());
  driver.Click("EditorBinding_OK");
  driver.Step(1);
  EXPECT_TRUE(BannerRect(driver).has_value());
}

}  // namespace
}  // namespace lumo
