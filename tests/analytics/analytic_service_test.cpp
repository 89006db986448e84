/*
 * Drives the analytics façade end to end: events go in through LogEvent, the sinks write them as
 * lines to an event file, and the tests read that file back to see which sink got which name and
 * parameters. The fixture starts the app platform, but the attribution sink has its own readiness,
 * so tests that expect its lines first call SetIsInitAppFlyerSuccess(true) or run
 * AppsFlyerService::Init. The running count kept per event name is checked beside the lines, since
 * an event can be counted without being written.
 */
#include <gmock/gmock.h>

#include "analytics/apps_flyer_service.h"
#include "analytics_fixture.h"
#include "app/device/system_helper.h"
#include "app/initial_setting_data.h"
#include "engine/host/application.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "services/attribution_service.h"

namespace lumo {
namespace {

using enum ANALYTIC_MODULE;
using testing::ElementsAre;

// FACEBOOK and the cast value 42, which has no named row, both expect all three sinks, so a
// routing that the façade does not single out is sent everywhere rather than dropped.
TEST(AnalyticServiceThreaded, EachRoutingPicksItsSinks) {
  const struct {
    ANALYTIC_MODULE type;
    bool engine, platform, attribution;
  } cases[] = {
      {KILN, true, false, false},
      {FIREBASE, false, true, false},
      {FIREBASE_COUNTLY, false, true, false},
      {APPSFLYER, false, false, true},
      {KILN_FIREBASE, true, true, false},
      {ALL_EXCLUDE_APPSFLYER, true, true, false},
      {KILN_APPFLYER, true, false, true},
      {FIREBASE_APPSLYER, false, true, true},
      {FACEBOOK, true, true, true},
      {static_cast<ANALYTIC_MODULE>(42), true, true, true},
  };
  AnalyticsFixture fixture;
  fixture.analytics->SetIsInitAppFlyerSuccess(true);
  for (const auto& test : cases) {
    // All rows share one file, so the enum's number makes each name distinct, as in "routed_42".
    // Underscores keep the name the same on the app platform, which rewrites dashes.
    const std::string name = "routed_" + std::to_string(static_cast<int>(test.type));
    fixture.analytics->LogEvent(name, test.type);
    const auto sent = [&](const char* sink) {
      // Asking for exactly one line means that a row expecting true also fails when the sink gets
      // the event twice.
      return std::ranges::count(fixture.Names(sink), name) == 1;
    };
    EXPECT_EQ(sent("engine"), test.engine) << name;
    EXPECT_EQ(sent("analytics"), test.platform) << name;
    EXPECT_EQ(sent("attribution"), test.attribution) << name;
  }
}

TEST(AnalyticServiceThreaded, CountsEachNameAsWrittenAndReplacesACallersCount) {
  AnalyticsFixture fixture;
  fixture.analytics->SetIsInitAppFlyerSuccess(true);
  for (int i = 0; i < 10; ++i) fixture.analytics->LogEvent("song_start");
  // The caller's own accumulated_count of 99 must lose to the façade's. The expected dump has the
  // new count after "level", although the caller listed it first, and both numbers arrive as text.
  EventParams mine{{"accumulated_count", 99}, {"level", 3}};
  fixture.analytics->LogEvent("song-start", mine, FIREBASE_APPSLYER);

  const std::vector<Json> platform = fixture.Lines("analytics");
  // Ten events from the loop and the dashed one make 11; the fixed indexes below depend on it.
  ASSERT_EQ(platform.size(), 11u);
  EXPECT_EQ(platform[0]["params"].Dump(), R"({"accumulated_count":"1"})");
  EXPECT_EQ(platform[9]["params"].Dump(), R"({"accumulated_count":"10"})");
  // The dashed name is counted apart, and renamed only for the app platform.
  EXPECT_EQ(platform[10]["name"].AsString(), "song_start");
  EXPECT_EQ(platform[10]["params"].Dump(), R"({"level":"3","accumulated_count":"1"})");
  EXPECT_THAT(fixture.Names("attribution"), ElementsAre("song-start"));
  EXPECT_EQ(fixture.analytics->userAnalyticsData.GetAccumulatedCount("song-start"), 1);
}

TEST(AnalyticServiceThreaded, ASinkThatIsNotReadyDropsButTheEventIsCounted) {
  // Without a start neither sink of FIREBASE_APPSLYER is ready: the platform was never initialised
  // and the attribution flag was never set.
  AnalyticsFixture fixture(/*start=*/false);
  fixture.analytics->LogEvent("early", FIREBASE_APPSLYER);
  // This switch acts before the counting, unlike a sink that is not ready: "early" ends at 1 and
  // "off" stays at 0.
  fixture.analytics->isEnableAnalytics = false;
  fixture.analytics->LogEvent("off");
  EXPECT_TRUE(fixture.Lines("").empty());
  EXPECT_EQ(fixture.analytics->userAnalyticsData.GetAccumulatedCount("early"), 1);
  EXPECT_EQ(fixture.analytics->userAnalyticsData.GetAccumulatedCount("off"), 0);
}

TEST(AnalyticServiceThreaded, TheCountsAreKeptOnPauseAndOnQuit) {
  for (const bool quit : {false, true}) {
    AnalyticsFixture fixture(false);
    fixture.analytics->LogEvent("kept");
    quit ? fixture.analytics->OnApplicationQuit() : fixture.analytics->OnApplicationPause(true);
    // Loading into a new object proves that the count came from storage and not from the façade's
    // memory.
    const UserAnalyticsData stored = UserAnalyticsData().LoadData();
    EXPECT_EQ(stored.GetAccumulatedCount("kept"), 1) << (quit ? "quit" : "pause");
  }
}

TEST(AnalyticServiceThreaded, TheDumpPadsKeysAndValues) {
  const EventParams map{{"level", 3}, {"gone", std::monostate{}}};
  // Keys are filled to 40 characters and values to 60: "level" takes 5 + 35 and "3" takes 1 + 59,
  // while an empty value prints as "null" and takes 4 + 56.
  EXPECT_EQ(AnalyticService::Dictionary_ToLog(&map),
            "{\n    { level" + std::string(35, ' ') + ",  3" + std::string(59, ' ') +
                " },\n    { gone" + std::string(36, ' ') + ",  null" + std::string(56, ' ') +
                " },\n}");
  EXPECT_EQ(AnalyticService::Dictionary_ToLog(nullptr), "empty");
}

TEST(AnalyticServiceThreaded, AttributionOpensItsSinkOnEveryPlatformAndNeverWritesTheKey) {
  // The SDK starts with the store id on iOS, the application id on Android, and not elsewhere.
  const struct {
    Platform platform;
    std::string appId;
  } cases[] = {{Platform::Android, Application::Identifier()},
               {Platform::IOS, "store-id-42"},
               {Platform::Other, ""}};
  for (const auto& test : cases) {
    SCOPED_TRACE(static_cast<int>(test.platform));
    AnalyticsFixture fixture;
    // The platform has to be set before Init, which picks the app id by it.
    Application::SetPlatform(test.platform);
    auto& attribution = fixture.scene.Add<AppsFlyerService>();
    InitialSettingData settings;
    settings.appsflyer_dev_key = "secret-dev-key";
    settings.appsflyer_ios_itune_app_id = "store-id-42";
    attribution.Init(settings);
    EXPECT_EQ(AttributionService::Current().IsInitialised(), !test.appId.empty());
    EXPECT_EQ(AttributionService::Current().AppId(), test.appId);
    EXPECT_EQ(AttributionService::Current().CustomerUserId(), SystemHelper::deviceUniqueID());
    fixture.analytics->LogEvent("after", APPSFLYER);
    // The session line and the later event are expected on Platform::Other too, where the SDK
    // itself reports that it is not initialised.
    EXPECT_THAT(fixture.Names("attribution"), ElementsAre("af_open_session", "after"));
    EXPECT_THAT(fixture.Lines("attribution")[0]["params"].Dump(), R"({"af_count":"1"})");
    // The raw text is searched instead of parsed lines, so the key would be found in any field of
    // any sink.
    const std::string everything = *files::Read(fixture.File());
    EXPECT_EQ(everything.find("secret-dev-key"), std::string::npos);
  }
}

}  // namespace
}  // namespace lumo
