#include "engine/platform/FreedMemory.h"

#include <atomic>
#include <cstdlib>  // the C library's own macros (__GLIBC__) come with its headers

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng {

#if defined(__GLIBC__)
namespace {
// glibc's own starting threshold: a picture row or a small texture stays on the heap.
constexpr int kLargeBlockBytes = 128 * 1024;
}  // namespace
#endif

void keepLargeBlocksMapped() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

namespace {
std::atomic<uint64_t> returns{0};
std::atomic<bool> freedSinceReturn{false};
}  // namespace

uint64_t freedMemoryReturns() { return returns; }

void noteMemoryFreed() { freedSinceReturn.store(true, std::memory_order_relaxed); }

bool memoryFreedSinceReturn() { return freedSinceReturn.load(std::memory_order_relaxed); }

void returnFreedMemory() {
    ++returns;
    freedSinceReturn.store(false, std::memory_order_relaxed);
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace eng
