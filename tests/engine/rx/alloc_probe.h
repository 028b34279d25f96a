#pragma once
// Counts heap allocations made by this thread, for "allocates nothing in steady state" tests. The test
// binary's global operator new is replaced in alloc_probe.cpp.
#include <cstdint>

namespace test {

uint64_t AllocationCount();

// Allocations made between construction and the call to count().
class AllocationScope {
 public:
  AllocationScope() : start_(AllocationCount()) {}
  uint64_t count() const { return AllocationCount() - start_; }

 private:
  uint64_t start_;
};

}  // namespace test
