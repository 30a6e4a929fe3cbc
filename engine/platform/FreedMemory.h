// Freed memory goes back to the system. The renderer's pictures (in a software rasteriser, and in
// SDL's and the decoders' buffers) are large blocks; glibc raises its threshold for giving blocks
// their own mapping each time such a block is freed, after which the next ones come from the heap
// and stay resident when freed, and the heap keeps the free pages a left scene's pictures and
// nodes had. A drawn game's resident set grew some 13 % over hours in steps, at the scenes and
// levels that decode new pictures. Elsewhere (Android's allocator) both calls do nothing.
#pragma once

#include <cstdint>

namespace eng {

// Once, before the first picture: large blocks are always mapped on their own, and unmapped
// when freed (the SDL backend calls it when it opens its window).
void keepLargeBlocksMapped();
// Gives the heap's free pages back; the director calls it when a left scene's nodes and the
// pictures only they held are gone, and within a scene some seconds after nodes were freed.
void returnFreedMemory();
// How many times it was called (tests: when the director gives memory back).
uint64_t freedMemoryReturns();
// Something that may hold much memory was freed (a node, a texture): the director gives the
// freed memory back within some seconds. Whether anything was since the last return.
void noteMemoryFreed();
bool memoryFreedSinceReturn();

}  // namespace eng
