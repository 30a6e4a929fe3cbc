#include "engine/backends/sdl/AlsaErrors.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>

#include "engine/platform/Log.h"

namespace eng::sdl {

namespace {

// ALSA's snd_lib_error_handler_t, declared here so that the build needs no ALSA headers: SDL
// loads the library itself at run time, and so does this.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void toLog(const char* file, int line, const char* function, int, const char* fmt, ...) {
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    logDebug("ALSA", "%s:%d (%s) %s", file ? file : "?", line, function ? function : "?", text);
}

}  // namespace

void routeAlsaErrorsToLog() {
    static bool done = false;
    if (done) return;
    done = true;
    // Kept loaded for the whole run: SDL's own dlopen of the same library then finds this copy,
    // handler and all.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (alsa == nullptr) return;
    auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (set != nullptr) set(&toLog);
}

}  // namespace eng::sdl
