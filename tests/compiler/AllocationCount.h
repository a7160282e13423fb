// Counts the blocks the program asks for through operator new, so that
// tests can say how much memory work an operation does without timing it.
#pragma once

#include <cstddef>

namespace tessarc::testing {

struct Allocations {
  size_t blocks = 0;  // every block
  size_t large = 0;   // blocks of kLargeBlock bytes or more

  static constexpr size_t kLargeBlock = 64 * 1024;
  Allocations operator-(const Allocations& before) const { return {blocks - before.blocks, large - before.large}; }
};

// The blocks asked for so far, by every thread.
Allocations AllocationsSoFar();

}  // namespace tessarc::testing
