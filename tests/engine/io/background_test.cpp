/*
 * Queues jobs with Background::Run and checks which results reach the main thread, in what order
 * and when.
 */
#include "engine/io/background.h"

#include <thread>

#include <gmock/gmock.h>

#include "support/bare_scene.h"

namespace lumo {
namespace {

TEST(BackgroundThreaded, DeliversInOrderToLivingOwnersAndSurvivesAThrow) {
  BareScene scene;
  const Tracked owner;
  std::vector<int> results;
  const auto keep = [&](int result) { results.push_back(result); };
  const auto slow = [] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    return 1;
  };
  Background::Run(owner, slow, keep);
  {
    // This owner is gone before any frame delivers, so its 2 is dropped.
    const Tracked shortLived;
    Background::Run(
        shortLived, [] { return 2; }, keep);
  }
  Background::Run(
      owner, []() -> int { throw std::runtime_error("broken"); }, keep);
  Background::Run(
      owner, [] { return 4; }, keep);

  // Finish waits for the jobs but delivers nothing; results arrive in the next frame.
  Background::Finish();
  EXPECT_TRUE(results.empty());
  scene.Frame();
  EXPECT_THAT(results, testing::ElementsAre(1, 4));
  // The job that threw counts as one fault.
  scene.expectedFaults = 1;
}

}  // namespace
}  // namespace lumo
