#include "app/internet_connection_handler.h"

#include <gmock/gmock.h>

#include "engine/io/network.h"
#include "support/bare_scene.h"
#include "support/log_capture.h"

namespace lumo {
namespace {

using testing::ElementsAre;

// A target that is no address at all never answers, and sends nothing anywhere.
const std::string kUp = "127.0.0.1";

struct Connectivity : testing::Test {
  InternetConnectionHandler& Start(std::vector<std::string> targets) {
    return scene.Add<InternetConnectionHandler>([&](InternetConnectionHandler& handler) {
      handler.m_pingTargets = targets;
      handler.sig_onConnectivityChanged.Connect(handler, [this](bool up) { events.push_back(up); });
    });
  }

  std::vector<bool> events;
  BareScene scene;
  LogCapture log;
};

TEST_F(Connectivity, BeginsWithTheSecondTargetAndRaisesOnlyChanges) {
  auto& handler = Start({"down", kUp, kUp, kUp});
  scene.Frame();
  EXPECT_THAT(events, ElementsAre(true));
  scene.Step(11);
  EXPECT_THAT(events, ElementsAre(true));

  Network::SetOffline(true);
  std::optional<bool> answer;
  handler.CheckInternet([&](bool online) { answer = online; });
  EXPECT_EQ(answer, false);
  EXPECT_THAT(events, ElementsAre(true, false));
}

TEST_F(Connectivity, AFirstResultOfOfflineIsRaisedToo) {
  Network::SetOffline(true);
  Start({});
  EXPECT_THAT(events, ElementsAre(false));
  Network::SetOffline(false);
  scene.Step(10.1);
  EXPECT_THAT(events, ElementsAre(false, true));
}

TEST_F(Connectivity, ATargetThatFailsAloneGoesOnItsFourthStrike) {
  auto& handler = Start({kUp, "down"});
  scene.Step(2.9);
  EXPECT_TRUE(events.empty());
  scene.Step(0.3);
  EXPECT_THAT(events, ElementsAre(false, true));
  scene.Step(55);
  EXPECT_EQ(handler.m_pingTargets.size(), 2u);
  scene.Step(6);
  EXPECT_THAT(handler.m_pingTargets, ElementsAre(kUp));
  EXPECT_EQ(log.Count("STRIKE! down"), 1);
}

TEST_F(Connectivity, NoStrikeWhenMoreThanHalfFail) {
  for (const auto& [failing, left] : {std::pair{3, 5u}, {4, 6u}}) {
    std::vector<std::string> targets(6, kUp);
    for (int i = 0; i < failing; ++i) targets[i] = fmt::format("down{}", i);
    auto& handler = Start(targets);
    handler.m_badPingStrikeThreasdHold = 0;
    handler.m_pingTimeOutDuration = 1;
    scene.Step(6);
    EXPECT_TRUE(handler.CurrentAssumedInternetConnectionStatus());
    EXPECT_EQ(handler.m_pingTargets.size(), left) << failing;
    handler.Object().DestroyNow();
  }
}

}  // namespace
}  // namespace lumo
