#include "app/do_on_main_thread.h"

#include <deque>
#include <mutex>
#include <optional>

#include "engine/core/run.h"

namespace lumo {

namespace {

std::mutex tasksLock;
std::deque<Action> tasks;

std::optional<Action> TakeNext() {
  const std::lock_guard lock(tasksLock);
  if (tasks.empty()) return std::nullopt;
  Action next = std::move(tasks.front());
  tasks.pop_front();
  return next;
}

const ResetAtEndOfRun kReset([] {
  const std::lock_guard lock(tasksLock);
  tasks.clear();
});

}  // namespace

void DoOnMainThread::QueueOnMainThread(Action action) {
  const std::lock_guard lock(tasksLock);
  tasks.push_back(std::move(action));
}

void DoOnMainThread::OnStart() {
  if (!Object().Parent()) Object().KeepAcrossLoads();
}

void DoOnMainThread::OnFrame() {
  while (const std::optional<Action> action = TakeNext()) {
    if (*action) (*action)();
  }
}

}  // namespace lumo
