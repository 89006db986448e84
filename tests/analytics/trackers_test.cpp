/*
 * Tests the trackers that remember things between launches and turn them into user properties or
 * events. The user properties tracker keeps totals in Preferences and reports them once the
 * platform is ready. The funnel tracker keeps a list of the steps already fired, so its data must
 * be loaded before it sends anything. The product tracker keeps no such list and sends each moment
 * twice, the second time with the connection in the name.
 */
#include <gmock/gmock.h>

#include "analytics/game_tracking_global.h"
#include "analytics/game_tracking_manager.h"
#include "analytics/user_properties_tracker.h"
#include "analytics_fixture.h"
#include "engine/io/preferences.h"
#include "support/log_capture.h"

namespace lumo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(UserPropertiesTrackerThreaded, CountersGrowUnsentUntilThePlatformIsReady) {
  AnalyticsFixture fixture(false);
  auto& tracker = fixture.scene.Add<UserPropertiesTracker>();
  // Without Init these three clicks only raise the stored number. Nothing is queued for later.
  for (int i = 0; i < 3; ++i) tracker.AddInterstitialClickCount();
  fixture.firebase->Init();
  fixture.Settle();
  tracker.AddInterstitialClickCount();
  tracker.AddSownCount();
  EXPECT_EQ(Preferences::GetInt("fullads_click"), 4);
  EXPECT_EQ(Preferences::GetInt("sown"), 1);
  // The odd pairs of the key map stand: "sown" is reported as "play_time".
  const std::vector<Json> sent = fixture.Lines("property");
  // Two lines for five calls: the fourth click sends the whole total, "4", which makes up for the
  // three unsent ones.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0]["name"].AsString(), "fullads_click");
  EXPECT_EQ(sent[0]["params"]["value"].AsString(), "4");
  EXPECT_EQ(sent[1]["name"].AsString(), "play_time");
}

TEST(UserPropertiesTrackerThreaded, AKeyOutsideTheMapIsRefused) {
  LogCapture log;
  AnalyticsFixture fixture;
  auto& tracker = fixture.scene.Add<UserPropertiesTracker>();
  EXPECT_FALSE(tracker.SetProperty("nope", "1"));
  EXPECT_EQ(log.Count("you are not init for this key, and it not be tracked!"), 1);
}

TEST(UserPropertiesTrackerThreaded, ForegroundTimeCountsFromTheStartAndNotInTheBackground) {
  using namespace std::chrono_literals;
  auto now = std::chrono::system_clock::time_point{} + 1000h;
  // Replaced before the tracker is created, since the first period is measured from its start.
  UserPropertiesTracker::clock = [&] { return now; };
  AnalyticsFixture fixture;
  auto& tracker = fixture.scene.Add<UserPropertiesTracker>();
  // The first frame starts the component, and with it the foreground time.
  fixture.scene.Frame();
  now += 90s;  // Before the first pause.
  tracker.OnApplicationPause(true);
  EXPECT_FLOAT_EQ(Preferences::GetFloat("total_time"), 90);
  now += 30s;
  tracker.OnApplicationPause(false);
  now += 120s;
  tracker.OnApplicationPause(true);
  // 90 + 120 = 210: the 30 seconds between pause and resume are left out.
  EXPECT_FLOAT_EQ(Preferences::GetFloat("total_time"), 210);
  // Time in the background counts for nothing, whether the game is paused again or quits there.
  now += 5s;
  // A second pause without a resume has no open period to close. If the old start were used again,
  // the background seconds would be added.
  tracker.OnApplicationPause(true);
  now += 600s;
  tracker.OnApplicationQuit();
  EXPECT_FLOAT_EQ(Preferences::GetFloat("total_time"), 210);
  tracker.OnApplicationPause(false);
  now += 40s;
  // Quitting in the foreground must close the running period itself, as no pause comes first: 210
  // + 40 = 250.
  tracker.OnApplicationQuit();
  EXPECT_FLOAT_EQ(Preferences::GetFloat("total_time"), 250);
}

class FunnelThreaded : public testing::Test {
 protected:
  FTUETracking& Tracker() { return GameTrackingManager::Instance()->ftueTracking; }
  /// A launch on the same preference store: the fired list is kept, the counters start again.
  void Relaunch() {
    // Has to come before the replacement, because the new object knows only what LoadData finds in
    // the store.
    Tracker().SaveData();
    GameTrackingManager::Instance()->ftueTracking = FTUETracking();
    Tracker().LoadData();
  }
  AnalyticsFixture fixture;
};

TEST_F(FunnelThreaded, ACountedStepIsSentOncePerInstallationAndCount) {
  Tracker().LoadData();
  for (int i = 0; i < 3; ++i) Tracker().LogOpenUISpin();
  Relaunch();
  // The counter starts at 1 again, so the first three names are already in the fired list and are
  // dropped; only the fourth is new. Seven calls thus give four events.
  for (int i = 0; i < 4; ++i) Tracker().LogOpenUISpin();
  EXPECT_THAT(fixture.Names("analytics"),
              ElementsAre("vx_open_UISpin_1_time", "vx_open_UISpin_2_times",
                          "vx_open_UISpin_3_times", "vx_open_UISpin_4_times"));
}

TEST_F(FunnelThreaded, CompoundStepsShareOneCountAndAdStepsNameTheirPlacement) {
  Tracker().LoadData();
  // One call raises the count once and sends three names with it: by tab, by unlock type and
  // plain. The second call therefore says "2_times" in all three.
  Tracker().LogSongStart("2", "Coin");
  Tracker().LogSongStart("5", "Free");
  Tracker().InterstitialShow("Win");
  Tracker().InterstitialShow("Win");
  EXPECT_THAT(fixture.Names("analytics"),
              ElementsAre("vx_song_start_1_time_tab_2", "vx_song_start_1_time_unlock_Coin",
                          "vx_song_start_1_time", "vx_song_start_2_times_tab_5",
                          "vx_song_start_2_times_unlock_Free", "vx_song_start_2_times",
                          "vx_fullads_show_1_time_at_Win", "vx_fullads_show_2_times_at_Win"));
}

TEST_F(FunnelThreaded, NothingIsSentBeforeTheRecordIsLoaded) {
  // A step logged too early is neither sent nor marked as fired; otherwise the call after LoadData
  // would be dropped as a repeat.
  Tracker().LogActionPhase();
  Tracker().LoadData();
  Tracker().LogActionPhase();
  EXPECT_THAT(fixture.Names("analytics"), ElementsAre("vx_ap"));
}

TEST(ProductTrackingThreaded, EachMomentGoesOutUnderItsNameAndWithTheConnection) {
  AnalyticsFixture fixture;
  // These are shared by the whole program and read at each call, so clearing the connection
  // further down changes only the last moment's name.
  GameTrackingGlobalVariables::connection = "online";
  GameTrackingGlobalVariables::location = "EndGame";
  ProductTracking& product = GameTrackingManager::Instance()->productTracking;
  product.TrackGameWin("Night Bloom", "42");
  product.TrackSongStartTab("3");
  product.TrackWatchedRVSkin("bf_x", 2);
  GameTrackingGlobalVariables::connection.clear();
  product.TrackGameStart("Night Bloom");

  const std::vector<Json> lines = fixture.Lines("analytics");
  std::vector<std::string> names;
  for (const Json& line : lines) names.push_back(line["name"].AsString());
  EXPECT_THAT(names, ElementsAre("level_win", "level_win_online", "song_start_tab_3",
                                 "song_start_tab_3_online", "watched_rv_skin_bf_x_2",
                                 "watched_rv_skin_bf_x_2_online", "level_start", "level_start_"));
  // The lines come in pairs, plain name first, so index 0 is the win and index 2 the song tab.
  const Json& win = lines[0]["params"];
  EXPECT_EQ(win["connection"].AsString(), "online");
  EXPECT_EQ(win["location"].AsString(), "EndGame");
  EXPECT_EQ(win["song_name"].AsString(), "Night Bloom");
  EXPECT_EQ(win["play_time"].AsString(), "42");
  EXPECT_TRUE(win["session_time"].IsNumber());
  // The time of day differs from run to run, so only its shape is checked.
  EXPECT_THAT(win["local_time"].AsString(), testing::MatchesRegex("[0-9]+:[0-9]+"));
  EXPECT_EQ(lines[2]["params"].Dump(), R"({"accumulated_count":"1"})");
}

}  // namespace
}  // namespace lumo
