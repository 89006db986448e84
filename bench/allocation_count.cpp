/*
 * Replaces the global allocation functions so that a benchmark can read how many heap allocations
 * its own thread made. Both allocators add to a thread-local total while at least one
 * AllocationCount is alive on that thread, and an instance reports the total less what it was at
 * construction. Regions may nest, but each must end on the thread that began it, because the depth
 * is thread-local too.
 */
#include "allocation_count.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace lumo {
namespace {

thread_local int64_t t_allocations = 0;
thread_local int t_regions = 0;

// Zero bytes are asked for as one, since malloc(0) may return null and would then be thrown as
// bad_alloc.
void* Allocate(std::size_t size) {
  if (t_regions > 0) ++t_allocations;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
  if (t_regions > 0) ++t_allocations;
  const auto align = static_cast<std::size_t>(alignment);
  // aligned_alloc wants a size that is a multiple of the alignment.
  const std::size_t rounded = std::max(align, (size + align - 1) / align * align);
  if (void* memory = std::aligned_alloc(align, rounded)) return memory;
  throw std::bad_alloc();
}

}  // namespace

AllocationCount::AllocationCount() : m_start(t_allocations) { ++t_regions; }

AllocationCount::~AllocationCount() { --t_regions; }

int64_t AllocationCount::Count() const { return t_allocations - m_start; }

}  // namespace lumo

// The array and nothrow forms reach these through the standard library's own definitions.
void* operator new(std::size_t size) { return lumo::Allocate(size); }
void* operator new[](std::size_t size) { return lumo::Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return lumo::AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return lumo::AllocateAligned(size, alignment);
}
// free takes back memory from malloc and aligned_alloc alike, so each form of delete can share it.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
