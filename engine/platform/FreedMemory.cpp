#include "engine/platform/FreedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng {

namespace {
// glibc's own starting threshold: a picture row or a small texture stays on the heap.
constexpr int kLargeBlockBytes = 128 * 1024;
}  // namespace

void keepLargeBlocksMapped() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace eng
