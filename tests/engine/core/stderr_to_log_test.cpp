/*
 * Checks that while a StderrToLog lives, text sent to standard error becomes prefixed log lines,
 * and that its end restores the stream.
 */
#include "engine/core/stderr_to_log.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include "support/log_capture.h"

namespace lumo {
namespace {

TEST(StderrToLog, WhatALibraryPrintsGoesToTheLogAndNotTheTerminal) {
  LogCapture log;
  testing::internal::CaptureStderr();
  {
    const StderrToLog held("sound library");
    std::fputs("first complaint\n", stderr);
    // Written straight to the descriptor, so replacing the stdio stream alone would miss it. Outer
    // spaces and the blank line are dropped, and the unfinished last line is still logged.
    constexpr std::string_view kRaw = "  second, written past stdio\n\nthird without an end";
    ASSERT_EQ(write(STDERR_FILENO, kRaw.data(), kRaw.size()), static_cast<ssize_t>(kRaw.size()));
  }
  std::fputs("after\n", stderr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "after\n");
  EXPECT_THAT(log.Lines(), testing::ElementsAre("sound library: first complaint",
                                                "sound library: second, written past stdio",
                                                "sound library: third without an end"));
}

}  // namespace
}  // namespace lumo
