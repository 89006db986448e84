/*
 * Checks how logged events reach the events file through a worker: the logging call only queues,
 * an unwritable file loses the lines but not the counts, and a full file is set aside. Writing
 * happens apart from the test's own thread, so the worker has to be waited for before the file's
 * final state is checked.
 */
#include "services/event_file.h"

#include <latch>

#include <gmock/gmock.h>

#include "analytics/analytics_fixture.h"
#include "engine/io/files.h"
#include "engine/io/settings.h"
#include "services/sdk_worker.h"
#include "support/analytics_events.h"
#include "support/log_capture.h"

namespace lumo {
namespace {

TEST(EventFileThreaded, LoggingAnEventLeavesTheWritingToTheWorker) {
  AnalyticsFixture fixture;
  std::latch release(1);
  // Holds the worker, so that the check below cannot race with the write. The latch must be
  // released before anything waits for the worker, or the test would hang.
  SdkWorker::Post([&] { release.wait(); });  // The worker is busy elsewhere.
  fixture.analytics->LogEvent("queued");
  // The frame has gone on without touching the file.
  EXPECT_FALSE(files::Exists(fixture.File()));
  release.count_down();
  EXPECT_THAT(fixture.Names("analytics"), testing::ElementsAre("queued"));
}

TEST(EventFileThreaded, AFileThatCannotBeWrittenCostsOnlyTheEvents) {
  LogCapture log;
  AnalyticsFixture fixture;
  std::filesystem::create_directories(fixture.File());  // A folder where the file should be.
  fixture.analytics->LogEvent("lost");
  fixture.analytics->LogEvent("lost");
  EventFile::Flush();
  EXPECT_EQ(fixture.analytics->userAnalyticsData.GetAccumulatedCount("lost"), 2);
  // Two events were lost but one line is logged: the failure is not reported per event.
  EXPECT_EQ(log.Count("cannot be written"), 1);
}

TEST(EventFileThreaded, AFullFileIsMovedAsideSoThatTwoAtMostAreKept) {
  Settings::Override("analytics.maxFileBytes", 1024);
  AnalyticsFixture fixture;
  // Forty lines pass 1024 bytes once they average 26 bytes (40 x 26 = 1040), which forces a move.
  for (int i = 0; i < 40; ++i) fixture.analytics->LogEvent("filler_event_" + std::to_string(i));
  EventFile::Flush();
  const auto old = fixture.folder / "data" / "analytics.old.jsonl";
  ASSERT_TRUE(files::Exists(old));
  EXPECT_LE(std::filesystem::file_size(fixture.File()), 1024u);
  EXPECT_LE(std::filesystem::file_size(old), 1024u);
  EXPECT_EQ(fixture.Names("analytics").back(), "filler_event_39");
}

}  // namespace
}  // namespace lumo
