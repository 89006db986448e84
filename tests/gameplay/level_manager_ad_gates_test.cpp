/*
 * Starts the game in a temporary folder and checks how the level manager decides on ads. The first
 * test sets the version list and two switches, then compares the yes-or-no answer with the trace
 * that a show request leaves in the tracking location. The second asks for a rewarded video and
 * looks for the notice dialog. Both step the launch before they fetch the singletons.
 */
#include <gtest/gtest.h>

#include "ads/ad_helper.h"
#include "analytics/ftue_tracking.h"
#include "app/gui/gui_manager.h"
#include "app/gui/gui_name.h"
#include "engine/host/application.h"
#include "gameplay/level_manager.h"
#include "support/launch.h"
#include "support/temp_dir.h"

namespace lumo {
namespace {

TEST(LevelManagerAdGates, ListedVersionsAndTheNoAdsSwitchLetInterstitialsPass) {
  struct Case {
    const char* name;
    std::vector<std::string> versions;
    bool reduceIS, noAds, allowed;
  };
  const std::string version = Application::Version();
  // An interstitial is held back when the running version is listed while reduceIS is on, or when
  // the no-ads switch is set.
  const Case cases[] = {
      {"listed, reduced", {"0.9.1", version}, true, false, false},
      {"listed, not reduced", {"0.9.1", version}, false, false, true},
      {"nothing listed", {""}, true, false, true},
      {"another version", {"0.9.1", "", ""}, true, false, true},
      {"no ads", {""}, false, true, false},
  };
  TempDir folder;
  Launch launch(folder);
  launch.Step(2);
  LevelManager& levels = *LevelManager::Instance();
  AdHelper& ads = *AdHelper::Instance();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // The gate reads the list as it stood when the catalogue was built.
    levels.m_remoteConfigVersionsCheck = test.versions;
    ads.versionCheck = version;
    ads.reduceIS = test.reduceIS;
    levels.enableNoAds = test.noAds;
    // The location is global and outlives each case. Resetting it lets an unchanged value prove
    // that a refused request did not write its own.
    FTUETrackingGlobalVariables::location = "before";
    int calls = 0;
    EXPECT_EQ(levels.IsInterstitialAllowed(), test.allowed);
    levels.ShowInterstitial("Home", [&] { ++calls; });
    // Allowed or not, the follow-up runs: here no interstitial is loaded.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(FTUETrackingGlobalVariables::location, test.allowed ? "Home" : "before");
  }
}

TEST(LevelManagerAdGates, WithNoVideoTheNoticeShowsEvenWithTheNoAdsSwitch) {
  TempDir folder;
  Launch launch(folder);
  launch.Step(2);
  LevelManager& levels = *LevelManager::Instance();
  levels.enableNoAds = true;
  bool called = false;
  levels.ShowRewardedVideo([&](bool) { called = true; });
  // The dialog is looked for one step after the request.
  launch.Step(1);
  EXPECT_FALSE(called);
  EXPECT_TRUE(GUIManager::instance()->IsShowed(GUIName::GUI_UIDialogHandler));
}

}  // namespace
}  // namespace lumo
