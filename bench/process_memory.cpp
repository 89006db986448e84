/*
 * Takes its figures from Linux's /proc files and from glibc's own heap statistics.
 */
#include "process_memory.h"

#include <fstream>
#include <string>

#include <malloc.h>

namespace lumo {
namespace {

double StatusMB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // The colon stops a longer field name from matching. stod skips the padding and stops at the
    // unit: "VmRSS: 20480 kB" gives 20.
    if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
  }
  return 0;
}

}  // namespace

double ProcessMemory::ResidentMB() { return StatusMB("VmRSS"); }

double ProcessMemory::HeapInUseMB() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

void ProcessMemory::ReleaseFree() { malloc_trim(0); }

double ProcessMemory::PeakMB() { return StatusMB("VmHWM"); }

bool ProcessMemory::ResetPeak() {
  std::ofstream refs("/proc/self/clear_refs");
  // Writing 5 resets the kernel's peak; the flush makes a refused write show in the result.
  refs << "5";
  return static_cast<bool>(refs.flush());
}

}  // namespace lumo
