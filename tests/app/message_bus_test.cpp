#include "app/message_bus.h"

#include <thread>

#include <gtest/gtest.h>

#include "support/bare_scene.h"
#include "support/log_capture.h"

namespace lumo {
namespace {

struct Bus : testing::Test {
  BareScene scene;
  MessageBus& bus = scene.Add<MessageBus>();
  Tracked a, b, c;
  std::string heard;
};

TEST_F(Bus, QueuedMessagesWaitForTheFrameAndKeepTheirOrderWithinItsBudget) {
  bus.Subscribe(1, &a, [&](const Message& message) {
    heard += std::any_cast<char>(message.data);
    if (message.data.type() == typeid(char) && std::any_cast<char>(message.data) >= 'x')
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
  });
  for (const char letter : {'a', 'b', 'c', 'x', 'y', 'z'}) MessageBus::Annouce({1, letter});
  MessageBus::Annouce({2, 'q'});  // Nobody listens: it is dropped in its turn.
  EXPECT_EQ(heard, "");

  // Quick handlers all run in one frame; one that outlasts the budget holds the rest back.
  for (const char* expected : {"abcx", "abcxy", "abcxyz", "abcxyz"}) {
    scene.Frame();
    EXPECT_EQ(heard, expected);
  }
}

TEST_F(Bus, TheWalkGoesByIndexAndSurvivesAThrowingHandler) {
  LogCapture log;
  bus.Subscribe(1, &a, [&](const Message&) {
    heard += 'a';
    MessageBus::Unsubscribe(1, &a);
  });
  bus.Subscribe(1, &b, [&](const Message&) { heard += 'b'; });
  bus.Subscribe(1, &c, [&](const Message&) {
    heard += 'c';
    throw std::runtime_error("broken");
  });
  bus.Subscribe(1, &c, [&](const Message&) { heard += 'd'; });
  MessageBus::AnnouceHighPriorityMessage({1});
  // Removing itself moved b under the index just walked, so b is skipped.
  EXPECT_EQ(heard, "acd");
  EXPECT_EQ(log.Count("Error:broken"), 1);
  bus.SendMessage({1}, true);
  EXPECT_EQ(heard, "acdbcd");
}

}  // namespace
}  // namespace lumo
