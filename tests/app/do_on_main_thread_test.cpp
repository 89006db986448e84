/*
 * Checks that work queued from any thread runs on the thread that steps the scene, in the order
 * each sender queued it. The queue is drained during a frame, so nothing runs until scene.Frame()
 * is called.
 */
#include "app/do_on_main_thread.h"

#include <thread>

#include <gtest/gtest.h>

#include "support/bare_scene.h"

namespace lumo {
namespace {

TEST(DoOnMainThreadThreaded, ActionsFromOtherThreadsRunOnTheMainThreadInTheirOrder) {
  BareScene scene;
  scene.Add<DoOnMainThread>();
  const std::thread::id main = std::this_thread::get_id();
  constexpr int kThreads = 4, kEach = 2000;
  // Only the queued actions write here, all on the main thread, so the lists need no lock. Order
  // is promised per worker, not between workers.
  std::vector<std::vector<int>> ran(kThreads);
  std::atomic<int> done = 0;

  std::vector<std::jthread> workers;
  for (int worker = 0; worker < kThreads; ++worker) {
    workers.emplace_back([&, worker] {
      for (int i = 0; i < kEach; ++i) {
        DoOnMainThread::QueueOnMainThread([&, worker, i] {
          EXPECT_EQ(std::this_thread::get_id(), main);
          ran[worker].push_back(i);
          ++done;
        });
      }
    });
  }
  // The drain runs while the workers are still filling the queue.
  for (int frames = 0; done < kThreads * kEach && frames < 100000; ++frames) scene.Frame();
  // Joins the workers before the results are read.
  workers.clear();

  for (const std::vector<int>& order : ran) {
    ASSERT_EQ(order.size(), size_t{kEach});
    EXPECT_TRUE(std::ranges::is_sorted(order));
  }
}

TEST(DoOnMainThreadThreaded, AnActionMayQueueAnotherForTheSameDrain) {
  BareScene scene;
  scene.Add<DoOnMainThread>();
  std::string ran;
  DoOnMainThread::QueueOnMainThread([&] {
    ran += 'a';
    DoOnMainThread::QueueOnMainThread([&] { ran += 'b'; });
  });
  scene.Frame();
  // One frame is enough for both, so the drain also takes actions added while it runs.
  EXPECT_EQ(ran, "ab");
}

}  // namespace
}  // namespace lumo
