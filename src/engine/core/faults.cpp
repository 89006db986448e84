/*
 * Tallies each reported fault for the run and logs it as an error; Fatal logs its line too, but
 * throws without touching the tally.
 */
#include "engine/core/faults.h"

#include "engine/core/log.h"
#include "engine/core/run.h"

namespace lumo {
namespace {

struct Tally {
  int count = 0;
  std::string last;
};

std::string DescribeCurrentException() {
  try {
    // Rethrows the exception being handled, so this may run only inside a handler; with none, the
    // program terminates.
    throw;
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace

void Faults::ReportCurrent(std::string_view where) {
  Tally& tally = PerRun<Tally>();
  ++tally.count;
  tally.last = fmt::format("Fault in {}: {}", where, DescribeCurrentException());
  Log::Write(LogLevel::Error, tally.last);
}

void Faults::Fatal(const std::string& line) {
  Log::Write(LogLevel::Error, line);
  throw FatalError(line);
}

int Faults::Count() { return PerRun<Tally>().count; }

const std::string& Faults::Last() { return PerRun<Tally>().last; }

}  // namespace lumo
