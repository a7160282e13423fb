/*
 * Replaces the program's global operator new and delete with versions over malloc and free that
 * count requests. The news all go through Allocate, which raises two atomic counters;
 * AllocationsSoFar reads them, and a test subtracts a reading taken before the work from one taken
 * after. Deletes do not lower the counts.
 */
#include "compiler/AllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<size_t> blocks{0};
std::atomic<size_t> large{0};

void* Allocate(size_t size) {
  // Counted before malloc is tried, so a request that fails counts too.
  blocks.fetch_add(1, std::memory_order_relaxed);
  if (size >= tessarc::testing::Allocations::kLargeBlock) large.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would pass for a lack of memory, so an empty request takes
  // one byte.
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}

}  // namespace

namespace tessarc::testing {

Allocations AllocationsSoFar() { return {blocks.load(), large.load()}; }

}  // namespace tessarc::testing

void* operator new(size_t size) { return Allocate(size); }
void* operator new[](size_t size) { return Allocate(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, size_t) noexcept { std::free(block); }
void operator delete[](void* block, size_t) noexcept { std::free(block); }
// The forms that do not throw (std::stable_sort's buffer takes one) must
// come from the same place as the rest, or their delete would not match.
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
