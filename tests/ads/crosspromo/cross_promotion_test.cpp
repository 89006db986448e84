/*
 * Runs the cross-promotion bridge from end to end: the sample screen starts the plug-in through
 * the helper, buttons are tapped, and rewards, stored rubies and log lines are checked. The
 * plug-in calls back to a scene object by name, so the helper has to sit on a root with exactly
 * that name. One test leaves the plug-in out to see how the helper copes.
 */
#include <gtest/gtest.h>

#include "ads/crosspromo/c_pro_sample.h"
#include "ads/crosspromo/in_house_cross_promotion_helper.h"
#include "engine/core/text.h"
#include "engine/host/device.h"
#include "engine/io/preferences.h"
#include "scene/c_pro_sample_template.h"
#include "scene/house_ad_view.h"
#include "services/cross_promotion_plugin.h"
#include "services/house_ad_presenter.h"
#include "support/log_capture.h"
#include "support/ui_scene.h"

namespace lumo {
namespace {

using crosspromo::InHouseCrossPromotionHelper;

constexpr const char* kKey = "promo-key-7f3a";

// Searches depth first, the root included, and returns the first match in child order, or null if
// there is none.
SceneObject* Named(SceneObject& root, std::string_view name) {
  if (root.Name() == name) return &root;
  for (SceneObject* child : root.Children()) {
    if (SceneObject* found = Named(*child, name)) return found;
  }
  return nullptr;
}

/// The bridge as the game sets it up, and the sample screen in front of it.
struct Bridge {
  // The plug-in is installed before the helper and the sample exist, since its methods must be
  // there when the sample starts it.
  Bridge() {
    CrossPromotionPlugin::Current().Install();
    helper = &Scene::Current()
                  .AddRoot(CrossPromotionPlugin::kCallbackObject)
                  .Add<InHouseCrossPromotionHelper>();
    helper->androidSecretKey = kKey;
    HouseAdView::Build(Scene::Current().AddRoot("HouseAds"));
    sample = CProSampleTemplate().Instantiate().Get<CProSample>();
  }

  SceneObject& Button(std::string_view name) {
    for (SceneObject* root : {&sample->Object(), Scene::Current().Find("HouseAds")}) {
      if (SceneObject* found = Named(*root, name)) return *found;
    }
    // Throws instead of returning null, so a renamed button fails the test with its name in the
    // message.
    throw std::runtime_error("no button " + std::string(name));
  }

  // Declared first, so it captures from before the scene is made until after the scene is gone.
  LogCapture log;
  UiScene ui;
  InHouseCrossPromotionHelper* helper = nullptr;
  CProSample* sample = nullptr;
};

TEST(CrossPromotion, TheSampleActivatesThePluginAndAWatchedVideoEarnsRubies) {
  Bridge bridge;
  bridge.ui.Step(2);
  EXPECT_TRUE(CrossPromotionPlugin::Current().IsActive());
  EXPECT_TRUE(CrossPromotionPlugin::Current().IsInitialised());
  EXPECT_TRUE(bridge.helper->IsAdsProviderInitialized("Crosspromotion"));

  bridge.ui.Tap(bridge.Button("ShowRewardVideoAds"));
  ASSERT_EQ(HouseAdPresenter::Current().Showing(), HouseAdKind::Rewarded);
  bridge.ui.Step(HouseAdPresenter::kRewardedSeconds + 0.2);
  EXPECT_EQ(bridge.sample->m_ruby, CProSample::kRubiesPerVideo);
  EXPECT_EQ(Preferences::GetInt("RUBY"), CProSample::kRubiesPerVideo);

  // Closed early, a video earns nothing.
  bridge.ui.Tap(bridge.Button("ShowRewardVideoAds"));
  bridge.ui.Step(1);
  bridge.ui.Tap(bridge.Button("AdClose"));
  EXPECT_FALSE(HouseAdPresenter::Current().Showing());
  EXPECT_EQ(bridge.sample->m_ruby, CProSample::kRubiesPerVideo);

  // Neither the key nor the text that carries it is ever logged.
  EXPECT_EQ(bridge.log.Count(kKey), 0);
  EXPECT_EQ(bridge.log.Count(";;;"), 0);
}

// The activation text is separated by semicolons and read by position. The name's own semicolon is
// written as %3B and stays within field 7; unescaped, it would make 16 fields and move the later
// ones along by one.
TEST(CrossPromotion, ASemicolonInAValueShiftsNoField) {
  Bridge bridge;
  Device::Info().name = "Ana;s phone";
  bridge.ui.Step(2);
  const std::string text = bridge.helper->ActivationText();
  const auto fields = text::Split(text, ';');
  ASSERT_EQ(fields.size(), 15u);
  EXPECT_EQ(fields[4], kKey);
  EXPECT_EQ(fields[7], "Ana%3Bs phone");
  // This ending is what lets the log check in the test above recognise the text by ";;;".
  EXPECT_TRUE(text.ends_with(";;;"));
  EXPECT_TRUE(CrossPromotionPlugin::Current().IsActive());
}

TEST(CrossPromotion, APluginThatCannotStartIsNotReady) {
  LogCapture log;
  UiScene ui;
  // No plug-in is installed: its class has no methods.
  auto& helper = Scene::Current()
                     .AddRoot(CrossPromotionPlugin::kCallbackObject)
                     .Add<InHouseCrossPromotionHelper>();
  helper.androidSecretKey = kKey;
  helper.Initialize();
  ui.Step(2);
  EXPECT_FALSE(helper.IsAdsProviderInitialized("Crosspromotion"));
  // Starts as true, so the false expected below proves that the callback ran.
  bool completed = true;
  helper.ShowRewardVideoAds([&](bool done) { completed = done; });
  helper.LogEvent("videoads_error not activated");
  EXPECT_FALSE(completed);
  EXPECT_EQ(log.Count("ad request failed to load: videoads_error not activated"), 1);
}

}  // namespace
}  // namespace lumo
