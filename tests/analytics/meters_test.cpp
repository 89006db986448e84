/*
 * Checks the helpers that measure something and report it: frame rates, playback sessions, time
 * spent in places, loading time and the catalogue of game events. Each test adds a component to
 * the fixture's scene, moves time by stepping frames, passing seconds or replacing a clock, and
 * reads the lines that reached the sinks. Helpers that go through the façade get a running count
 * in their parameters, while the session manager's lines carry none.
 */
#include <gmock/gmock.h>

#include "analytics/fps_tracking.h"
#include "analytics/game_analytic_events.h"
#include "analytics/session_manager.h"
#include "analytics/time_in_analytic_events.h"
#include "analytics/tr_loading_time_tracker.h"
#include "analytics_fixture.h"

namespace lumo {
namespace {

using testing::ElementsAre;

TEST(FPSTrackingThreaded, ASteadyRateSendsTheHighBandsWithTheDevice) {
  AnalyticsFixture fixture;
  auto& tracking = fixture.scene.Add<FPSTracking>();
  tracking.StartCounting();
  // Four seconds of scene time give the tracker full seconds to measure. At a steady rate the
  // highest, lowest and average figures all land in the same band, hence three names ending in
  // "high".
  fixture.scene.Step(4);
  tracking.StopCounting(true);
  const std::vector<Json> lines = fixture.Lines("analytics");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["name"].AsString(), "highest_fps_high");
  EXPECT_EQ(lines[1]["name"].AsString(), "lowest_fps_high");
  EXPECT_EQ(lines[2]["name"].AsString(), "avg_fps_high");
  EXPECT_EQ(lines[0]["params"]["device_name"].AsString(), "Lumo Handset");
  EXPECT_TRUE(lines[0]["params"]["device_range"].IsString());
}

TEST(FPSTrackingThreaded, StoppingBeforeAFullSecondSendsOnlyTheRawFigures) {
  AnalyticsFixture fixture;
  auto& tracking = fixture.scene.Add<FPSTracking>();
  auto& counter = fixture.scene.Add<FPSCounter>();
  tracking.StartCounting();
  counter.StartCounting();
  // Half a second completes no measurement. The tracker then has no band to name and sends
  // nothing, so the single line comes from the counter.
  fixture.scene.Step(0.5);
  tracking.StopCounting(true);
  counter.StopCounting(true);
  const std::vector<Json> lines = fixture.Lines("analytics");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["name"].AsString(), "gameplay_fps");
  // With no sample taken, both figures still hold their starting extremes. The upper one reads
  // 2147483648 because the largest 32-bit integer, 2147483647, has no exact float and rounds up.
  EXPECT_EQ(lines[0]["params"]["highest"].AsDouble(), -2147483648.0);
  EXPECT_EQ(lines[0]["params"]["lowest"].AsDouble(), 2147483648.0);
}

// The unit can change shortly before a full one is reached: 512 stays in bytes, but 1023 / 1024 =
// 0.99902 prints as 0.999KB. From there it is plain division by 1024 with three decimals, so 1536
// gives 1.500KB.
TEST(FPSMeter, SizesTakeTheLargestUnitThatLeavesAtLeastOne) {
  for (const auto& [bytes, text] : {std::pair<int64_t, const char*>{500, "500.000Bytes"},
                                    {512, "512.000Bytes"},
                                    {1023, "0.999KB"},
                                    {1536, "1.500KB"},
                                    {1048576, "1.000MB"}}) {
    EXPECT_EQ(FPSMeter::FormatSize(bytes), text) << bytes;
  }
}

TEST(SessionManagerThreaded, ThresholdsCountFromTheStartTimeOncePerSession) {
  AnalyticsFixture fixture;
  auto& sessions = fixture.scene.Add<SessionManager>();
  sessions.NewSession(nullptr, "q1", "url", "Night Bloom", 10);
  sessions.SessionStart();
  // The calls pass 10, 14, 15, 16, 30, 50 and 60. Seven calls give only three hits, because a
  // threshold that has been reported stays quiet for the rest of the session.
  for (int seconds : {20, 24, 25, 26, 40, 60, 70}) sessions.CounterTime(seconds - 10);
  sessions.SessionPause("menu");
  const std::vector<Json> lines = fixture.Lines("analytics");
  std::vector<std::string> names;
  for (const Json& line : lines) names.push_back(line["name"].AsString());
  EXPECT_THAT(
      names,
      ElementsAre("content_playback_session_start", "content_playback_session_threshold_hit",
                  "content_playback_session_threshold_hit",
                  "content_playback_session_threshold_hit", "content_playback_session_pause"));
  // Levels and offsets are sent in milliseconds as text, so the start at 10 seconds appears below
  // as "10000".
  EXPECT_EQ(lines[1]["params"]["threshold_level"].AsString(), "15000");
  EXPECT_EQ(lines[3]["params"]["threshold_level"].AsString(), "50000");
  EXPECT_EQ(lines[0]["params"]["playback_start_offset"].AsString(), "10000");
  // 32 digits and four dashes make the 36 characters of a GUID's usual text form.
  EXPECT_EQ(lines[0]["params"]["playback_session_GUID"].AsString().size(), 36u);
  // Not through the façade: no running count.
  EXPECT_TRUE(lines[0]["params"]["accumulated_count"].IsNull());
}

TEST(TimeInAnalyticEventsThreaded, SendsDurationsWhileTrackingAndTimesRewardedVideos) {
  using namespace std::chrono_literals;
  AnalyticsFixture fixture;
  auto& times = fixture.scene.Add<TimeInAnalyticEvents>();
  auto now = std::chrono::system_clock::time_point{} + 100h;
  // The clock captures now by reference, so moving the variable moves the component's time, and
  // the 31 seconds below are exact without any waiting.
  times.clock = [&] { return now; };
  times.LogTimeInShop(12.5f, "menu");
  // Marks the start of the video; the completion call sends the time since then as "time_in_rv".
  times.OnCallShowRv();
  now += 31s;
  times.OnCompleteRewardVideoAds();
  // Switched off before the last call, which is why only two lines are expected.
  times.enableTracking = false;
  times.LogTimePlayGame(3);
  const std::vector<Json> lines = fixture.Lines("analytics");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["params"].Dump(), R"({"time":12.5,"place":"menu","accumulated_count":"1"})");
  EXPECT_EQ(lines[1]["name"].AsString(), "time_in_rv");
  EXPECT_EQ(lines[1]["params"]["time"].AsDouble(), 31);
}

TEST(TR_LoadingTimeTrackerThreaded, WritesItsFirstLineWhenCreated) {
  AnalyticsFixture fixture;
  auto& tracker = fixture.scene.Add<TR_LoadingTimeTracker>();
  ASSERT_EQ(tracker.Lines().size(), 1u);
  // The line is there as soon as the component is added, without a frame, so both the total and
  // the step since the previous mark are 0.
  EXPECT_THAT(tracker.Lines()[0],
              testing::MatchesRegex(R"(Time tracking starting: \[0s\]\[\+0s\])"));
}

TEST(GameAnalyticEventsThreaded, LookupsAndBuildersFollowTheCatalogue) {
  // A count takes the name of the step at or below it: 9 maps to 8, 11 to 10 and 13 to 12.
  for (const auto& [count, name] : {std::pair{7, ""},
                                    {8, "sum_ads_imp_8"},
                                    {9, "sum_ads_imp_8"},
                                    {11, "sum_ads_imp_10"},
                                    {13, "sum_ads_imp_12"}}) {
    EXPECT_EQ(GameAnalyticConstants::GetSumAdEventName(count), name) << count;
  }
  // An index below the table gives a name instead of reading outside it.
  EXPECT_EQ(GameAnalyticConstants::GetUnlockType2(-1), "UNKNOWN");
  EXPECT_EQ(GameAnalyticConstants::GetUnlockType(3), "ad");

  AnalyticsFixture fixture;
  fixture.analytics->SetIsInitAppFlyerSuccess(true);
  // Fields the caller leaves out follow their defaults: "no" is absent from the line, while
  // "placement" is sent as "songlist".
  GameAnalyticEvents::LogSongStart({.song_id = "7", .level = 2});
  GameAnalyticEvents::LogLoadingResult(AnalyticLoadingType::initial_loading, "7", 1.5f, "ok", "");
  GameAnalyticEvents::LogRewardedVideoSuccess("Night Bloom", "revive");
  const std::vector<Json> lines = fixture.Lines("analytics");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[0]["params"]["no"].IsNull());
  EXPECT_EQ(lines[0]["params"]["level"].AsInt(), 2);
  EXPECT_EQ(lines[0]["params"]["placement"].AsString(), "songlist");
  EXPECT_EQ(lines[1]["params"]["loading_type"].AsString(), "initial_loading");
  EXPECT_TRUE(lines[1]["params"]["error_id"].IsNull());
  // Sent twice, and counted twice.
  EXPECT_EQ(lines[2]["params"]["accumulated_count"].AsString(), "1");
  const std::vector<Json> attribution = fixture.Lines("attribution");
  ASSERT_EQ(attribution.size(), 1u);
  // The rewarded video is logged by two calls under one name, so they share a count: the app
  // platform's line has 1 and the attribution line has 2.
  EXPECT_EQ(attribution[0]["params"]["accumulated_count"].AsString(), "2");
}

}  // namespace
}  // namespace lumo
