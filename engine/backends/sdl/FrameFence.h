// FrameFence: keeps the GPU at most one frame behind when nothing else waits for it.
//
// Offscreen frames are never presented, so nothing throttles the driver: a flush hands the
// frame to the rasteriser's queue and returns, and a software rasteriser (llvmpipe) then buffers
// every frame the program can queue faster than it can draw, without bound. Waiting for the
// frame just finished would bound that but serialise the CPU and the rasteriser; instead each
// frame leaves a GL fence behind, and the next frame's end waits for the one before it. The
// rasteriser then still draws frame N while the program builds frame N + 1.
//
// Needs a GL context with sync objects (GL 3.2, GL ES 3.0, or ARB_sync); without them every
// frame is waited for completely, which is slower but as flat.
#pragma once

#include <SDL.h>

namespace eng::sdl {

class FrameFence {
public:
    // `renderer` must be an OpenGL or OpenGL ES renderer; for any other this does nothing.
    explicit FrameFence(SDL_Renderer* renderer);
    ~FrameFence();
    FrameFence(const FrameFence&) = delete;
    FrameFence& operator=(const FrameFence&) = delete;

    // Call after the frame's draws were flushed to GL: waits for the frame before, then fences
    // this one.
    void frameFlushed();
    // Drops the pending fence without waiting (the context is about to go).
    void forget();
    bool usesSyncObjects() const { return fenceSync_ != nullptr; }

private:
    using Sync = struct SyncObject*;
    using FenceSyncFn = Sync (*)(unsigned condition, unsigned flags);
    using ClientWaitSyncFn = unsigned (*)(Sync sync, unsigned flags, Uint64 timeout);
    using DeleteSyncFn = void (*)(Sync sync);
    using FinishFn = void (*)();

    bool active_ = false;
    FenceSyncFn fenceSync_ = nullptr;
    ClientWaitSyncFn clientWaitSync_ = nullptr;
    DeleteSyncFn deleteSync_ = nullptr;
    FinishFn finish_ = nullptr;
    Sync pending_ = nullptr;  // the last frame's fence
};

}  // namespace eng::sdl
