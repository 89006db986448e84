// Runs work on worker threads, and hands the results to the main thread between frames.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace lumo {

/// Call from the main thread. Work that has not begun when the run ends is dropped.
class Background {
 public:
  /// `work` runs on a worker, so it must touch nothing of the scene. `done` then gets its result on
  /// the main thread, unless `owner` is gone. Work that throws is a fault, and has no `done`.
  template <class Work, class Done>
  static void Run(Owner owner, Work work, Done done) {
    using Result = std::invoke_result_t<Work>;
    if constexpr (std::is_void_v<Result>) {
      Submit(owner, std::move(work), std::move(done));
    } else {
      auto result = std::make_shared<std::optional<Result>>();
      Submit(
          owner, [result, work = std::move(work)]() mutable { result->emplace(work()); },
          [result, done = std::move(done)]() mutable { done(std::move(**result)); });
    }
  }

  // For the host.

  /// Delivers what has finished, in the order it was asked for. Every frame begins with it.
  static void Pump();
  /// Waits until all local work has finished, so that the next Pump delivers the same things on
  /// every run. HTTP transfers are not waited for.
  static void Finish();
  static bool IsHttpInFlight();

 private:
  static void Submit(Owner owner, std::function<void()> work, std::function<void()> done);
};

}  // namespace lumo
