// Runs a benchmark in a fresh process of this binary, for figures that what ran before would spoil.
#pragma once

#include <string>

namespace benchmark {
class State;
}

namespace lumo {

/// Memory is the reason: a process keeps what earlier benchmarks freed resident, and its peak too.
class SeparateProcess {
 public:
  /// In the first process, runs the benchmark of that name alone in a new one, copies its counters
  /// and label into `state`, and returns true. In the new process, returns false: measure there.
  static bool Delegate(benchmark::State& state, const std::string& name);
};

}  // namespace lumo
