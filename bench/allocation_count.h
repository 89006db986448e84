// Counts the heap allocations that one thread makes while a measured region runs.
#pragma once

#include <cstdint>

namespace lumo {

/// The benchmark binary replaces the global operator new to feed this; nothing else links it.
/// Other threads are not counted, so that the worker pool cannot spoil a region it takes no part
/// in.
class AllocationCount {
 public:
  AllocationCount();
  AllocationCount(const AllocationCount&) = delete;
  ~AllocationCount();

  /// Allocations made by this thread since construction.
  int64_t Count() const;

 private:
  int64_t m_start;
};

}  // namespace lumo
