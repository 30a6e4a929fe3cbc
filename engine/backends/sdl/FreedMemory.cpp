#include "engine/backends/sdl/FreedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng::sdl {

namespace {
// glibc's own starting threshold: a picture row or a small texture stays on the heap.
constexpr int kLargeBlockBytes = 128 * 1024;
}  // namespace

void keepLargeBlocksMapped() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

}  // namespace eng::sdl
