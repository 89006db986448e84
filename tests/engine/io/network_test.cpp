/*
 * Pings several addresses and checks that each ping finishes in the next frame, with a time or
 * with -1.
 */
#include "engine/io/network.h"

#include <gtest/gtest.h>

#include "engine/io/ping.h"
#include "support/bare_scene.h"

namespace lumo {
namespace {

TEST(Ping, LoopbackAnswersInTheNextFrameUnlessOffline) {
  struct Case {
    const char* address;
    bool offline, answered;
  };
  for (const Case& test : {Case{"127.0.0.1", false, true}, Case{"127.0.0.1", true, false},
                           Case{"not an address", false, false}, Case{"::1", false, false}}) {
    SCOPED_TRACE(testing::Message() << test.address << (test.offline ? " offline" : ""));
    BareScene scene;
    Network::SetOffline(test.offline);
    EXPECT_EQ(Network::IsReachable(), !test.offline);

    Ping ping(test.address);
    EXPECT_FALSE(ping.IsDone());
    scene.Frame();
    ASSERT_TRUE(ping.IsDone());
    if (test.answered) {
      // An answer takes at least 1 ms, so zero never stands for success.
      EXPECT_GE(ping.Milliseconds(), 1);
    } else {
      EXPECT_EQ(ping.Milliseconds(), -1);
    }
  }
}

}  // namespace
}  // namespace lumo
