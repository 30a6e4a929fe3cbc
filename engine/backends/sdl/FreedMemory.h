// Freed memory goes back to the system. The renderer's pictures (in a software rasteriser, and in
// SDL's and the decoders' buffers) are large blocks; glibc raises its threshold for giving blocks
// their own mapping each time such a block is freed, after which the next ones come from the heap
// and stay resident when freed: a drawn game's resident set grew some 15 % over hours in steps,
// at the scenes and levels that decode new pictures. A fixed threshold keeps every large block
// mapped on its own and unmapped when freed. Elsewhere (Android's allocator) it does nothing.
#pragma once

namespace eng::sdl {

// Once, before the first picture: large blocks are always mapped on their own.
void keepLargeBlocksMapped();

}  // namespace eng::sdl
