/*
 * Runs one benchmark in a fresh copy of this binary and presents its results as the caller's own.
 * Delegate starts the copy with an environment variable set, reads its JSON report through a pipe,
 * and copies the counters and label into the caller's state. In the copy the same call sees the
 * variable and returns false, so the benchmark's body runs there.
 */
#include "separate_process.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/core/json.h"

namespace lumo {
namespace {

constexpr const char* kAloneVariable = "LUMO_BENCH_ALONE";

/// What the library reports of every benchmark, as against the benchmark's own counters.
const std::set<std::string> kStandardFields{"family_index", "per_family_instance_index",
                                            "repetitions",  "repetition_index",
                                            "threads",      "iterations",
                                            "real_time",    "cpu_time"};

// Returns what the command printed, or an empty string if it could not be started. The exit status
// is not looked at; Delegate judges by the report.
std::string Output(const std::string& command) {
  std::string output;
  const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return output;
  std::array<char, 4096> chunk;
  for (size_t read; (read = fread(chunk.data(), 1, chunk.size(), pipe.get())) > 0;)
    output.append(chunk.data(), read);
  return output;
}

}  // namespace

// On true the caller must return at once, as the timed loop has been used up or skipped with an
// error.
bool SeparateProcess::Delegate(benchmark::State& state, const std::string& name) {
  if (std::getenv(kAloneVariable)) return false;
  // The name is the benchmark's own and the path this binary's, so the command holds nothing from
  // outside.
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  // The filter ends at a slash or the end of the name, so "FiftySongs" finds
  // "FiftySongs/iterations:1" but no longer name that begins alike. Only the first run reported is
  // read, so the name should match one benchmark.
  const std::string command = std::string(kAloneVariable) + "=1 '" + self +
                              "' --benchmark_filter='^" + name +
                              "(/|$)' --benchmark_format=json 2>/dev/null";
  for (auto _ : state) {
    const std::string output = Output(command);
    Json report;
    try {
      report = Json::Parse(output);
    } catch (const std::exception&) {
      return state.SkipWithError("the separate run gave no report"), true;
    }
    const Json& runs = report["benchmarks"];
    if (!runs.IsArray() || runs.AsArray().empty())
      return state.SkipWithError("the separate run ran nothing"), true;
    const Json& run = runs.AsArray().front();
    if (run["error_occurred"].IsBool() && run["error_occurred"].AsBool())
      return state.SkipWithError(run["error_message"].AsString().c_str()), true;
    for (const auto& [field, value] : run.AsObject()) {
      // A counter such as peak_MB is copied, while real_time is left to this process's own
      // measurement, which includes the copy's launch.
      if (value.IsNumber() && !kStandardFields.contains(field))
        state.counters[field] = value.AsDouble();
    }
    if (run["label"].IsString()) state.SetLabel(run["label"].AsString());
  }
  return true;
}

}  // namespace lumo
