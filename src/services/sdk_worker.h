// The one thread on which the outside services finish their work and call back.
#pragma once

#include <functional>

namespace lumo {

/// Jobs run one at a time, in the order they were posted, so that completions keep their order.
/// Any thread may post.
/// The end of a run waits for the jobs posted in it.
class SdkWorker {
 public:
  static void Post(std::function<void()> job);
  /// Waits until every job posted so far has run. Not from a job.
  static void Drain();
  /// Whether the caller is the worker itself.
  static bool IsWorkerThread();
};

}  // namespace lumo
