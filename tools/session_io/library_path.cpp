/*
 * Asks dladdr which file holds a known export and resolves that path with realpath; an empty
 * string means the lookup failed.
 */
#include "tools/session_io/library_path.h"

#include <dlfcn.h>

#include <climits>
#include <cstdlib>

#include "game/app/jni_exports.h"

namespace session_io {

std::string kelpoLibraryPath() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&kelpo_native_init), &info) || !info.dli_fname) return {};
    char resolved[PATH_MAX];
    return realpath(info.dli_fname, resolved) ? std::string(resolved) : std::string(info.dli_fname);
}

}  // namespace session_io
