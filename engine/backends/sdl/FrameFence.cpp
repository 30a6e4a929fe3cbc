/*
 * Limits how far GL may fall behind a program that does not present its frames. The constructor
 * looks up the GL functions at run time and settles the mode: nothing for other renderers, fences
 * where sync objects work, glFinish otherwise. frameFlushed then runs once per frame, with
 * pending_ carrying the fence from one call to the next.
 */
#include "engine/backends/sdl/FrameFence.h"

#include <cstdio>
#include <cstring>

#include "engine/platform/Log.h"

namespace eng::sdl {

namespace {
constexpr const char* kTag = "FrameFence";
constexpr unsigned kSyncGpuCommandsComplete = 0x9117;  // GL_SYNC_GPU_COMMANDS_COMPLETE
constexpr unsigned kSyncFlushCommandsBit = 0x1;        // GL_SYNC_FLUSH_COMMANDS_BIT
constexpr unsigned kWaitFailed = 0x911D;               // GL_WAIT_FAILED
constexpr Uint64 kNoTimeout = ~Uint64(0);              // GL_TIMEOUT_IGNORED

// GL 3.2 and GL ES 3.0 have sync objects in their core.
bool versionHasSync() {
    using GetStringFn = const unsigned char* (*)(unsigned name);
    auto getString = reinterpret_cast<GetStringFn>(SDL_GL_GetProcAddress("glGetString"));
    const char* version = getString ? reinterpret_cast<const char*>(getString(0x1F02)) : nullptr;  // GL_VERSION
    if (version == nullptr) return false;
    // "OpenGL ES 3.2" is read past its ten-character prefix as 3.2 and passes; a desktop "3.1"
    // fails here and is left to the ARB_sync test.
    const bool es = std::strncmp(version, "OpenGL ES ", 10) == 0;
    int major = 0, minor = 0;
    if (std::sscanf(es ? version + 10 : version, "%d.%d", &major, &minor) != 2) return false;
    return es ? major >= 3 : (major > 3 || (major == 3 && minor >= 2));
}

bool isGlRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0) return false;
    return std::strncmp(info.name, "opengl", 6) == 0;  // "opengl", "opengles2"
}
}  // namespace

FrameFence::FrameFence(SDL_Renderer* renderer) {
    if (!isGlRenderer(renderer)) return;
    active_ = true;
    // The renderer's context is current once it has been created.
    fenceSync_ = reinterpret_cast<FenceSyncFn>(SDL_GL_GetProcAddress("glFenceSync"));
    clientWaitSync_ = reinterpret_cast<ClientWaitSyncFn>(SDL_GL_GetProcAddress("glClientWaitSync"));
    deleteSync_ = reinterpret_cast<DeleteSyncFn>(SDL_GL_GetProcAddress("glDeleteSync"));
    finish_ = reinterpret_cast<FinishFn>(SDL_GL_GetProcAddress("glFinish"));
    // A loader may return an address for a function the context lacks, so the version or extension
    // is checked as well.
    const bool syncs = fenceSync_ && clientWaitSync_ && deleteSync_ &&
                       (versionHasSync() || SDL_GL_ExtensionSupported("GL_ARB_sync"));
    if (!syncs) {
        // A null fenceSync_ is what selects the glFinish path in frameFlushed.
        fenceSync_ = nullptr;
        logInfo(kTag, "no GL sync objects: every offscreen frame is waited for");
    }
}

// Deleting a pending fence calls GL, so the context must still exist unless forget ran before.
FrameFence::~FrameFence() { forget(); }

void FrameFence::frameFlushed() {
    if (!active_) return;
    if (fenceSync_ == nullptr) {
        if (finish_ != nullptr) finish_();
        return;
    }
    if (pending_ != nullptr) {
        // The flush bit sends the fence itself to the GPU. It was created after the last frame's
        // flush, and a fence that is never flushed may never signal.
        if (clientWaitSync_(pending_, kSyncFlushCommandsBit, kNoTimeout) == kWaitFailed)
            logWarn(kTag, "waiting for the previous frame failed");
        deleteSync_(pending_);
    }
    // At the end of frame 5 the wait above was for frame 4; this marks frame 5 for the next call.
    pending_ = fenceSync_(kSyncGpuCommandsComplete, 0);
}

void FrameFence::forget() {
    if (pending_ != nullptr && deleteSync_ != nullptr) deleteSync_(pending_);
    pending_ = nullptr;
}

}  // namespace eng::sdl
