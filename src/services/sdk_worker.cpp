#include "services/sdk_worker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/faults.h"
#include "engine/core/run.h"

namespace lumo {
namespace {

class Worker {
 public:
  Worker() : m_thread([this](std::stop_token stop) { Serve(stop); }) {}
  ~Worker() {
    {
      const std::lock_guard lock(m_mutex);
      m_jobs.clear();
    }
    m_thread.request_stop();
  }
  Worker(const Worker&) = delete;

  void Post(std::function<void()> job) {
    const std::lock_guard lock(m_mutex);
    m_jobs.push_back(std::move(job));
    ++m_posted;
    m_changed.notify_all();
  }

  void Drain() {
    std::unique_lock lock(m_mutex);
    const uint64_t target = m_posted;
    m_changed.wait(lock, [&] { return m_finished >= target; });
  }

  bool IsWorker() const { return std::this_thread::get_id() == m_thread.get_id(); }

 private:
  void Serve(std::stop_token stop) {
    std::unique_lock lock(m_mutex);
    while (m_changed.wait(lock, stop, [this] { return !m_jobs.empty(); })) {
      std::function<void()> job = std::move(m_jobs.front());
      m_jobs.pop_front();
      lock.unlock();
      Faults::Guard("an outside service's completion", [&] { job(); });
      lock.lock();
      ++m_finished;
      m_changed.notify_all();
    }
    // Dropped jobs count as finished, so that nobody waits for them.
    m_finished = m_posted;
    m_changed.notify_all();
  }

  std::mutex m_mutex;
  std::condition_variable_any m_changed;
  std::deque<std::function<void()>> m_jobs;
  uint64_t m_posted = 0;
  uint64_t m_finished = 0;
  // Last, so that it is joined before the rest is destroyed.
  std::jthread m_thread;
};

/// Lives as long as the process, so that no job outlives it; a run's end waits for its jobs.
Worker& TheWorker() {
  static Worker worker;
  return worker;
}

const ResetAtEndOfRun kDrain([] { TheWorker().Drain(); });

}  // namespace

void SdkWorker::Post(std::function<void()> job) { TheWorker().Post(std::move(job)); }
void SdkWorker::Drain() { TheWorker().Drain(); }
bool SdkWorker::IsWorkerThread() { return TheWorker().IsWorker(); }

}  // namespace lumo
