/*
 * Drives the ads manager through whole scenes against local ad services and checks what a player
 * would meet: which requests bring up an ad, which callbacks run, and when the game is paused.
 * Most tests build a scene, step its clock so that ads load or windows pass, make a request, and
 * then read the state of the house-ad presenter. The presenter and the local services are reached
 * through static accessors, so the fill, the platform and the preferences are set before the
 * manager starts. The last two tests cover app-open ads, alone and beside the other kinds.
 */
#include "ads/ad_helper.h"

#include <array>

#include <gtest/gtest.h>

#include "ads/app_open_ad_manager.h"
#include "analytics/firebase_manager.h"
#include "app/internet_connection_handler.h"
#include "engine/core/time.h"
#include "engine/host/application.h"
#include "engine/io/assets.h"
#include "engine/io/preferences.h"
#include "services/house_ad_presenter.h"
#include "services/mediation_service.h"
#include "services/mobile_ads_service.h"
#include "services/remote_config_service.h"
#include "support/bare_scene.h"

namespace lumo {
namespace {

/// What the scene's house-ad view does each frame, without drawing.
struct PresenterClock : Component {
  // Uses the real delta, so an ad's time runs on while the full-screen ad itself holds the game
  // paused. Without this component a step would not bring an ad to its end.
  void OnFrame() override { HouseAdPresenter::Current().Update(Time::RealDelta()); }
};

/// The ads manager with the mediation provider, online, in a scene of its own.
class Ads {
 public:
  // The order matters. The fill is set before the manager can load anything, and configure runs
  // while the component is being added, ahead of Initialize. Its changes therefore count from the
  // first load.
  explicit Ads(AdFill fill = AdFill::Fill, const std::optional<Json>& remote = {},
               const std::function<void(AdHelper&)>& configure = {}) {
    LocalMediationService::Local().SetFill(fill);
    // An ad pauses the application, so the clock's object must be exempt from the pause or the ad
    // would never finish.
    scene.Add<PresenterClock>().Object().RunWhilePaused();
    scene
        .Add<InternetConnectionHandler>([](InternetConnectionHandler& monitor) {
          monitor.m_pingTargets = {"127.0.0.1"};
          monitor.m_internetPingInterval = 1000;
        })
        .SetCurrentAssumedInternetConnectionStatus(true);
    // The provider entry is written before configure is called, so a test's configure may replace
    // it. The pointer refers to a component that the scene holds.
    manager = &scene.Add<AdHelper>([&configure](AdHelper& ads) {
      ads.adsProviderInitDatas = {{"IronSource", R"({"is_banner_active": false})"}};
      if (configure) configure(ads);
    });
    // Remote values come in as remote-config defaults, so no fetch is needed. InitAdsConfig copies
    // them to the manager and must follow SetDefaults; without a remote document it is not called
    // and the manager keeps its own starting values.
    if (remote) {
      scene.Add<FirebaseManager>();
      RemoteConfigService::Current().SetDefaults(*remote);
      manager->InitAdsConfig();
    }
    manager->Initialize();
  }

  /// 'A' when an ad came up (it is closed at once), 'S' for success without one, 'F' for
  /// failure; '?' when no callback or more than one ran.
  char Request() {
    int successes = 0, failures = 0;
    // Both callbacks count into locals, and the counts are read only after the ad has been closed.
    // A callback that runs at showing and one that runs at closing are thus counted alike.
    manager->ShowInterstitial([&] { ++successes; }, [&] { ++failures; },
                              ClickShowAdsType::IntertitialAds);
    const bool shown = HouseAdPresenter::Current().Showing() == HouseAdKind::Interstitial;
    if (shown) HouseAdPresenter::Current().Close();
    if (successes + failures != 1) return '?';
    // An ad that came up and yet reported failure is a contradiction, so it gives '?' and matches
    // no expected outcome.
    if (shown) return successes ? 'A' : '?';
    return successes ? 'S' : 'F';
  }

  BareScene scene;
  AdHelper* manager = nullptr;
};

// Builds a remote document with whole-number values, 64 bits wide so that a case can go past 32
// bits. The time between app-open ads is fixed at 30, as no test here varies it.
Json Remote(int64_t first, int64_t between, int64_t afterVideo, int64_t max) {
  return Json::Object{{"delayBeforeFirstInterstitial", first},
                      {"delayBetweenInterstitial", between},
                      {"delayBetweenAOA", int64_t{30}},
                      {"delayBetweenRewardedVieoAndInterstitial", afterVideo},
                      {"maxSessionBetweenInterstitial", max}};
}

// A request brings an ad when the windows have passed or when it is the nth since the last ad, n
// being the session maximum. Otherwise it reports success without an ad. In the first case the
// requests fall at 10, 10.5, 11 and 11.5 s, all inside the 20 s window: the third shows by count,
// and the fourth starts a new count. At 21 s the window is over, so the first request shows, two
// are passed over and the third shows again.
TEST(AdHelper, BreakIntervalRulesPassOverRequestsInsideTheirWindows) {
  struct Case {
    const char* name;
    std::optional<Json> remote;
    double at;
    bool afterVideo;
    const char* outcomes;
  };
  const Case cases[] = {
      // Scene values: 20 s after launch, 20 s after an ad, 15 s after a video; every third.
      {"inside the first window", {}, 10, false, "SSAS"},
      {"after the first window", {}, 21, false, "ASSA"},
      {"after a video", {}, 25, true, "SSA"},
      {"remote: every request", Remote(30, 30, 15, 1), 10, false, "AA"},
      {"remote: none counted", Remote(30, 30, 15, 0), 10, false, "AA"},
      {"remote: a short first window", Remote(5, 0, 0, 3), 10, false, "AAA"},
      // A 64-bit remote value keeps its low 32 bits: 2^32 + 2 is 2.
      {"remote: every second", Remote(30, 30, 15, (int64_t{1} << 32) + 2), 10, false, "SASA"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Ads ads(AdFill::Fill, test.remote);
    ads.scene.Step(test.at);
    // At 25 s the launch window is over, so only the 15 s window after the video can hold the
    // first two requests back.
    if (test.afterVideo) {
      bool watched = false;
      ads.manager->ShowRewardVideo(RewardType::Ruby, [&] { watched = true; }, {}, {});
      ads.scene.Step(HouseAdPresenter::kRewardedSeconds + 0.1);
      ASSERT_TRUE(watched);
    }
    std::string outcomes;
    // One request is made per expected letter. Four of them span just 2 s, so no window of 15 s or
    // more runs out between them and the count alone decides.
    for (size_t i = 0; i < std::string_view(test.outcomes).size(); ++i) {
      outcomes += ads.Request();
      ads.scene.Step(0.5);  // The next interstitial loads.
    }
    EXPECT_EQ(outcomes, test.outcomes);
  }
}

// The game ships remote defaults that hold interstitials back at least as much as the ads
// manager's own starting values, so that the break windows do their work until a fetch says more.
TEST(AdHelper, TheShippedRemoteDefaultsHoldRequestsBackNoLessThanTheStartingValues) {
  // Returns the four values as a copy, because the scene and its manager are gone when the lambda
  // ends. The array's type is deduced, which requires the four fields to share one type.
  const auto settings = [](const std::optional<Json>& remote) {
    const Ads ads(AdFill::Fill, remote);
    const AdHelper& m = *ads.manager;
    return std::array{m.delayBeforeFirstInterstitial, m.delayBetweenInterstitial,
                      m.delayBetweenRewardedVieoAndInterstitial, m.maxSessionBetweenInterstitial};
  };
  const auto starting = settings({});
  const auto shipped = settings(Json::Parse(*Assets::Text("BuildGame/RemoteConfigDefaults.json")));
  for (size_t i = 0; i < starting.size(); ++i) EXPECT_GE(shipped[i], starting[i]) << i;
}

// The windows are zero and the maximum is one, so the rules let the request through and the fill
// alone decides. A load that stalls must end in failure just like one that finds no ad or breaks.
TEST(AdHelper, AnInterstitialRequestEndsInExactlyOneCallback) {
  struct Case {
    AdFill fill;
    char outcome;
  } const cases[] = {
      {AdFill::Fill, 'A'}, {AdFill::None, 'F'}, {AdFill::Fail, 'F'}, {AdFill::Stall, 'F'}};
  for (const Case& test : cases) {
    SCOPED_TRACE(static_cast<int>(test.fill));
    Ads ads(test.fill, Remote(0, 0, 0, 1));
    ads.scene.Step(3);
    int successes = 0, failures = 0;
    ads.manager->ShowInterstitial([&] { ++successes; }, [&] { ++failures; },
                                  ClickShowAdsType::IntertitialAds);
    EXPECT_EQ(HouseAdPresenter::Current().Showing().has_value(), test.outcome == 'A');
    // Long enough for the ad to run out and close by itself. The counts are read only afterwards,
    // so a second or late callback would show up as a 2.
    ads.scene.Step(HouseAdPresenter::kShortAdSeconds + 2);
    EXPECT_FALSE(HouseAdPresenter::Current().Showing());
    EXPECT_FALSE(Application::IsPaused());
    EXPECT_EQ(successes, test.outcome == 'A' ? 1 : 0);
    EXPECT_EQ(failures, test.outcome == 'F' ? 1 : 0);
  }
}

// Each callback appends a letter, so the text checks order as well as number. A video closed after
// 2 s gives failure then close, "FC"; one watched to its end adds "WC".
TEST(AdHelper, ARewardedVideoPaysOnlyWhenWatchedToItsEnd) {
  Ads ads;
  ads.scene.Step(2);
  ASSERT_TRUE(ads.manager->IsRewardVideoAvailable());
  std::string heard;
  const auto request = [&] {
    ads.manager->ShowRewardVideo(
        RewardType::Ruby, [&] { heard += 'W'; }, [&] { heard += 'F'; }, [&] { heard += 'C'; });
  };
  request();
  EXPECT_TRUE(Application::IsPausedFor(PauseReason::FullScreenAd));
  ads.scene.Step(2);
  HouseAdPresenter::Current().Close();
  EXPECT_EQ(heard, "FC");
  // A second request meanwhile is dropped, callbacks and all.
  ads.scene.Step(0.5);
  request();
  request();
  ads.scene.Step(HouseAdPresenter::kRewardedSeconds + 0.1);
  EXPECT_EQ(heard, "FCWC");
  EXPECT_FALSE(Application::IsPaused());
}

// The preference and the flag are both in place before the manager initializes. The expected
// values are exact text, and each key has its own form of a flag: "false", "0" and "True".
TEST(AdHelper, TheAgeAnswerAndThePrivacyFlagsReachTheNetworks) {
  Preferences::SetInt("IronSource_IsChildren", 0);
  Ads ads(AdFill::Fill, {}, [](AdHelper& manager) { manager.adMetaData.doNotSell = true; });
  ads.scene.Step(2);
  const LocalMediationService& network = LocalMediationService::Local();
  EXPECT_EQ(network.MetaData("is_child_directed"), "false");
  EXPECT_EQ(network.MetaData("Pangle_COPPA"), "0");
  EXPECT_EQ(network.MetaData("do_not_sell"), "True");
}

// The platform is set before the scene is built, since it decides what the manager starts. Both
// device cases expect a count of exactly 1, so the count has to begin afresh with each scene.
TEST(AdHelper, TheEditorStartsNoSecondNetworkSetsNoMetadataAndHasNoVideos) {
  struct Case {
    Platform platform;
    bool onDevice;
  } const cases[] = {{Platform::Android, true}, {Platform::IOS, true}, {Platform::Editor, false}};
  for (const Case& test : cases) {
    SCOPED_TRACE(static_cast<int>(test.platform));
    Application::SetPlatform(test.platform);
    Ads ads;
    ads.scene.Step(2);
    EXPECT_EQ(SecondAdNetworkService::Current().Initialisations(), test.onDevice ? 1 : 0);
    EXPECT_EQ(LocalMediationService::Local().MetaData("is_child_directed").has_value(),
              test.onDevice);
    EXPECT_EQ(ads.manager->IsRewardVideoAvailable(), test.onDevice);
  }
}

// The scene is put together by hand because the Ads fixture would register settings for the
// provider.
TEST(AdHelper, AProviderWithoutSettingsIsSkippedAndRequestsFail) {
  BareScene scene;
  scene
      .Add<InternetConnectionHandler>([](InternetConnectionHandler& monitor) {
        monitor.m_pingTargets = {"127.0.0.1"};
        monitor.m_internetPingInterval = 1000;
      })
      .SetCurrentAssumedInternetConnectionStatus(true);
  // With a maximum of zero the rules pass nothing over, so the request goes on to the missing
  // provider and fails instead of reporting success without an ad.
  auto& ads = scene.Add<AdHelper>([](AdHelper& ads) { ads.maxSessionBetweenInterstitial = 0; });
  ads.Initialize();
  scene.Step(2);
  EXPECT_EQ(ads.GetAdsProvider("IronSource"), nullptr);
  EXPECT_FALSE(ads.IsInterstitialCached());
  EXPECT_FALSE(ads.IsRewardVideoAvailable());
  bool failed = false;
  ads.ShowInterstitial(
      {}, [&] { failed = true; }, ClickShowAdsType::IntertitialAds);
  EXPECT_TRUE(failed);
}

// Each failing tier costs one load: with one failing, the second load succeeds and the count is 2.
// The tier index is back at 1 whether an ad was found or not.
TEST(AppOpenAdManager, FallsThroughItsThreeTiersAndShowsTheFirstAdThatLoads) {
  struct Case {
    int failingTiers;
    bool shown;
    int loads;
  } const cases[] = {{0, true, 1}, {1, true, 2}, {2, true, 3}, {3, false, 3}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.failingTiers);
    BareScene scene;
    scene.Add<PresenterClock>().Object().RunWhilePaused();
    auto& network = LocalMobileAdsService::Local();
    const char* units[] = {AppOpenAdManager::ID_TIER_1, AppOpenAdManager::ID_TIER_2,
                           AppOpenAdManager::ID_TIER_3};
    for (int tier = 0; tier < test.failingTiers; ++tier) network.SetFill(units[tier], AdFill::None);
    auto& appOpen = scene.Add<AppOpenAdManager>();
    appOpen.InitAOA();
    scene.Step(2);
    EXPECT_EQ(HouseAdPresenter::Current().Showing() == HouseAdKind::AppOpen, test.shown);
    EXPECT_EQ(network.AppOpenLoads(), test.loads);
    EXPECT_EQ(appOpen.TierIndex(), 1);
    scene.Step(5);
    // Nothing loads again after the last tier fails; a shown ad is replaced once closed.
    EXPECT_EQ(network.AppOpenLoads(), test.loads + (test.shown ? test.loads : 0));
  }
}

// Any interstitial or rewarded request holds back the app-open ad of one return to the game, and
// that return uses the hold up. The zero windows let the first interstitial request show at once.
TEST(AppOpenAdManager, ShowsOnReturnButNeverAfterAnotherAdOrItself) {
  Ads ads(AdFill::Fill, Remote(0, 0, 0, 1));
  auto& appOpen = ads.scene.Add<AppOpenAdManager>();
  // Plays a trip to the background and back, and tells whether it brought up an app-open ad. It
  // closes that ad and gives the next one a second to load, so calls can follow one another.
  const auto returns = [&] {
    Application::SetPaused(PauseReason::Background, true);
    Application::SetPaused(PauseReason::Background, false);
    const bool shown = HouseAdPresenter::Current().Showing() == HouseAdKind::AppOpen;
    if (shown) HouseAdPresenter::Current().Close();
    ads.scene.Step(1);  // The next one loads.
    return shown;
  };
  appOpen.InitAOA();
  ads.scene.Step(2);
  ASSERT_EQ(HouseAdPresenter::Current().Showing(), HouseAdKind::AppOpen);  // At launch.
  HouseAdPresenter::Current().Close();  // Its own resume shows no other.
  EXPECT_FALSE(HouseAdPresenter::Current().Showing());
  ads.scene.Step(1);
  EXPECT_TRUE(returns());

  // An interstitial resumes the game as it closes, and that return shows nothing.
  EXPECT_EQ(ads.Request(), 'A');
  EXPECT_FALSE(HouseAdPresenter::Current().Showing());
  ads.scene.Step(1);
  EXPECT_TRUE(returns());

  // A request the rules pass over, or a rewarded one, still holds back the next return's ad.
  ads.manager->maxSessionBetweenInterstitial = 5;
  ads.manager->delayBetweenInterstitial = 100;
  EXPECT_EQ(ads.Request(), 'S');
  EXPECT_FALSE(returns());
  EXPECT_TRUE(returns());
  // A video's own close is the return that its request holds back.
  ads.manager->ShowRewardVideo(RewardType::Ruby, {}, {}, {});
  ads.scene.Step(0.5);
  HouseAdPresenter::Current().Close();
  EXPECT_FALSE(HouseAdPresenter::Current().Showing());
  ads.scene.Step(1);
  EXPECT_TRUE(returns());
}

}  // namespace
}  // namespace lumo
