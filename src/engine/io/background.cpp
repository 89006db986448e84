/*
 * Queues tasks from the main thread for a small pool of workers and brings them back through Pump.
 * Submit hands a task to Workers::Add, a worker runs its work in Serve and marks it finished, and
 * Pump takes the finished ones and calls done. One mutex guards the task list, the queue and the
 * finished flags, but neither work nor done runs under it, so a done may submit more.
 */
#include "engine/io/background.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/faults.h"
#include "engine/core/run.h"
#include "engine/io/http_client.h"

namespace lumo {

namespace {

// Few, because each may hold a whole decoded song.
constexpr size_t kWorkerCount = 2;

struct Task {
  Owner owner;
  std::function<void()> work;
  std::function<void()> done;
  std::exception_ptr error;
  bool finished = false;
};

/// Tasks are created and destroyed on the main thread; a worker only borrows one.
class Workers {
 public:
  void Add(Task task) {
    const std::lock_guard lock(m_mutex);
    // The list keeps a task at a fixed address, so the queue and a worker can point to it while
    // others come and go.
    m_waiting.push_back(&m_tasks.emplace_back(std::move(task)));
    if (m_threads.size() < kWorkerCount) {
      m_threads.emplace_back([this](std::stop_token stop) { Serve(stop); });
    }
    // Wakes all, since WaitForAll waits on the same condition as the workers.
    m_changed.notify_all();
  }

  std::list<Task> TakeFinished() {
    const std::lock_guard lock(m_mutex);
    std::list<Task> finished;
    for (auto next = m_tasks.begin(); next != m_tasks.end();) {
      const auto task = next++;
      // Splicing keeps the order of submission: with A and C finished and B still running, A and C
      // leave and B stays for a later Pump.
      if (task->finished) finished.splice(finished.end(), m_tasks, task);
    }
    return finished;
  }

  void WaitForAll() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return std::ranges::all_of(m_tasks, &Task::finished); });
  }

 private:
  void Serve(std::stop_token stop) {
    std::unique_lock lock(m_mutex);
    const auto hasWork = [this] { return !m_waiting.empty(); };
    // The wait also returns true when a stop comes with work still queued, so the second test is
    // what drops that work.
    while (m_changed.wait(lock, stop, hasWork) && !stop.stop_requested()) {
      Task& task = *m_waiting.front();
      m_waiting.pop_front();
      lock.unlock();
      try {
        task.work();
      } catch (...) {
        task.error = std::current_exception();
      }
      lock.lock();
      // Set under the lock and last: once the lock is free, the main thread may take the task and
      // destroy it.
      task.finished = true;
      m_changed.notify_all();
    }
  }

  std::mutex m_mutex;
  std::condition_variable_any m_changed;
  std::list<Task> m_tasks;
  std::deque<Task*> m_waiting;
  // Last, so that they are joined before the rest is destroyed.
  std::vector<std::jthread> m_threads;
};

}  // namespace

void Background::Submit(Owner owner, std::function<void()> work, std::function<void()> done) {
  PerRun<Workers>().Add({owner, std::move(work), std::move(done)});
}

void Background::Pump() {
  PerRun<HttpClient>().Deliver();
  for (const Task& task : PerRun<Workers>().TakeFinished()) {
    Faults::Guard("background work", [&] {
      // An error is raised even if the owner is gone; only done depends on the owner.
      if (task.error) std::rethrow_exception(task.error);
      if (task.owner) task.done();
    });
  }
}

void Background::Finish() { PerRun<Workers>().WaitForAll(); }

// Stays true for a finished transfer until Deliver has handed it over.
bool Background::IsHttpInFlight() { return PerRun<HttpClient>().IsBusy(); }

}  // namespace lumo
