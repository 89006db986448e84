/*
 * Exercises the app platform's manager from its dependency check through module start-up to remote
 * config, messaging and event logging. The fixture sets the module switches, calls Init and runs
 * rounds that each drain the SDK worker and then step one frame, which is how completions reach
 * the manager's static notifications. Listeners, log captures and overridden settings that concern
 * start-up must therefore exist before the fixture, whose constructor already runs it.
 */
#include <gmock/gmock.h>

#include "analytics_fixture.h"
#include "engine/io/settings.h"
#include "services/analytics_service.h"
#include "services/messaging_service.h"
#include "services/remote_config_service.h"
#include "support/log_capture.h"

namespace lumo {
namespace {

using testing::ElementsAre;

/// Hears the two notifications in order, as "dependencies" and "fetch:true" or "fetch:false".
struct Listener : Tracked {
  Listener() {
    FirebaseManager::onCheckFirebaseDependencyFinish.Connect(
        this, [this](bool) { heard.push_back("dependencies"); });
    FirebaseManager::onRemoteConfigFetchComplete.Connect(this, [this](bool ok) {
      heard.push_back(ok ? "fetch:true" : "fetch:false");
      // State is sampled inside the handler because a check after the test's frames would see only
      // the final state. The fallback -1 would reveal a notice that came before the defaults.
      activatedWhenHeard.push_back(FirebaseManager::Instance()->isOnlineConfigInitialized());
      defaultWhenHeard.push_back(FirebaseManager::Instance()->GetIntValueRemoteConfig("k", -1));
    });
  }
  std::vector<std::string> heard;
  std::vector<bool> activatedWhenHeard;
  std::vector<int> defaultWhenHeard;
};

TEST(FirebaseManagerThreaded, WithEveryModuleOffOnlyTheDependencyNoticeComes) {
  Listener listener;
  // The fixture switches analytics on and then calls this function, so the value set here wins.
  AnalyticsFixture fixture(true, [](FirebaseManager& f) { f.enableFirebaseAnalytic = false; });
  fixture.analytics->LogEvent("dropped");
  EXPECT_THAT(listener.heard, ElementsAre("dependencies"));
  EXPECT_FALSE(fixture.firebase->IsFirebaseAnalyticInitSuccess());
  EXPECT_TRUE(MessagingService::Current().Topics().empty());
  EXPECT_TRUE(fixture.Lines("analytics").empty());
}

TEST(FirebaseManagerThreaded, MissingDependenciesStartNothingAndSayNothing) {
  Listener listener;
  LogCapture log;
  TempDir unused;
  // Must precede the fixture, since the dependency check happens while that is being constructed.
  Settings::Override("appPlatform.dependencyStatus", "UnavailableMissing");
  AnalyticsFixture fixture(true, [](FirebaseManager& f) { f.enableFirebaseRemoteConfig = true; });
  EXPECT_TRUE(listener.heard.empty());
  // Remote config is enabled, yet no fetch will be reported, so code that waits for one can tell
  // that it need not.
  EXPECT_FALSE(fixture.firebase->WillReportFetch());
  EXPECT_EQ(log.Count("Could not resolve all Firebase dependencies: UnavailableMissing"), 1);
}

TEST(FirebaseManagerThreaded, AFetchIsHeardTwiceAfterTheDefaultsAreSetAndOnceAfterActivation) {
  Listener listener;
  // The start-up manager's part: the defaults go in when the dependencies are ready.
  FirebaseManager::onCheckFirebaseDependencyFinish.Connect(&listener, [](bool) {
    // Runs on the dependency notice, ahead of both fetch notices, so "k" already reads 5 at the
    // first of them.
    RemoteConfigService::Current().SetDefaults(Json::Parse(R"({"k": 5})"));
  });
  AnalyticsFixture fixture(true, [](FirebaseManager& f) {
    f.enableFirebaseRemoteConfig = true;
    f.enableFirebaseCloudMessage = true;
  });
  // Fetching and activating are separate completions, so the two rounds of the constructor are
  // followed by four more.
  fixture.Settle(4);
  EXPECT_THAT(listener.heard, ElementsAre("dependencies", "fetch:true", "fetch:true"));
  // The first notice follows the fetch while the values are still inactive; the second follows
  // activation.
  EXPECT_THAT(listener.activatedWhenHeard, ElementsAre(false, true));
  EXPECT_THAT(listener.defaultWhenHeard, ElementsAre(5, 5));
  EXPECT_THAT(MessagingService::Current().Topics(), ElementsAre("TestTopic"));
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(AnalyticsService::Current().UserId().rfind("anr_", 0), 0u);
}

TEST(FirebaseManagerThreaded, ParametersKeepTheirKindsOrBecomeText) {
  AnalyticsFixture fixture;
  fixture.firebase->LogEvent(
      "a-b c",
      EventParams{
          {"a b", int64_t{5}}, {"c-d", 1.5f}, {"e", 7}, {"g", true}, {"f", std::monostate{}}});
  const std::vector<Json> lines = fixture.Lines("analytics");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["name"].AsString(), "a_b_c");
  // Only the int64_t and the float stay numbers here. The plain int 7 and the bool turn into text,
  // the empty value is left out, and dashes and spaces in keys become underscores, as in the event
  // name.
  EXPECT_EQ(lines[0]["params"].Dump(), R"({"a_b":5,"c_d":1.5,"e":"7","g":"True"})");
}

TEST(FirebaseManagerThreaded, ReadersFallBackFromAnUnreadableValueToTheDefaultAndThenTheFallback) {
  // The readers work on defaults alone, so no Init is needed.
  AnalyticsFixture fixture(false);
  RemoteConfigService& config = RemoteConfigService::Current();
  config.SetDefaults(Json::Parse(R"({"n": 4, "f": "x", "b": true, "s": "default"})"));
  EXPECT_EQ(fixture.firebase->GetIntValueRemoteConfig("n", -1), 4);
  // "x" cannot be read as an integer, so the caller's fallback is returned, just as for a missing
  // key.
  EXPECT_EQ(fixture.firebase->GetIntValueRemoteConfig("f", -1), -1);
  EXPECT_EQ(fixture.firebase->GetIntValueRemoteConfig("missing", -1), -1);
  EXPECT_FLOAT_EQ(fixture.firebase->GetFloatValueRemoteConfig("n", 0), 4);
  EXPECT_TRUE(fixture.firebase->GetBoolValueRemoteConfig("b", false));
  EXPECT_EQ(fixture.firebase->GetStringValueRemoteConfig("s", ""), "default");
  // Every value comes out as text, and the keys are sorted rather than in the order they were set.
  EXPECT_EQ(fixture.firebase->GetAllRemoteValue(), R"({"b":"true","f":"x","n":"4","s":"default"})");
}

TEST(FirebaseManagerThreaded, AUserPropertyWithoutAValueIsRefused) {
  LogCapture log;
  AnalyticsFixture fixture;
  fixture.firebase->SetUserProperty("lvl", std::nullopt);
  EXPECT_EQ(log.Count("Firebase SetUserProperty Key or Value null!"), 1);
  EXPECT_TRUE(fixture.Lines("property").empty());
}

TEST(FirebaseManagerThreaded, MessagesAreLoggedAndTheTokenNeverIs) {
  // Created before the fixture, because the line about the registration token is logged during
  // start-up.
  LogCapture log;
  AnalyticsFixture fixture(true, [](FirebaseManager& f) { f.enableFirebaseCloudMessage = true; });
  MessagingService::Current().Deliver({.from = "lumo",
                                       .hasNotification = true,
                                       .title = "Night",
                                       .body = "Play",
                                       .data = {{"k", "v"}}});
  fixture.Settle();
  EXPECT_EQ(log.Count("Received Registration Token"), 1);
  EXPECT_EQ(log.Count("title: Night"), 1);
  EXPECT_EQ(log.Count("  k: v"), 1);
  // The local token is 32 hexadecimal digits.
  for (const std::string& line : log.Lines())
    EXPECT_THAT(line, testing::Not(testing::ContainsRegex("[0-9a-f]{32}")));
}

}  // namespace
}  // namespace lumo
