#include "engine/backends/sdl/SdlAppFolder.h"

#include <SDL.h>

#include "engine/platform/Log.h"

namespace eng::sdl {

std::string sdlAppFolder() {
    // No organisation: on Linux the folder is then the one the engine's own rule gives, so that a
    // desktop game keeps finding its saves; Android ignores both names.
    char* path = SDL_GetPrefPath("", "kelpo");
    if (!path) {
        logWarn("SdlAppFolder", "SDL gives no folder for the app's files: %s", SDL_GetError());
        return {};
    }
    std::string folder = path;
    SDL_free(path);
    return folder;
}

void installSdlAppFolder(FileUtils& files) { files.setPlatformWritableDir(sdlAppFolder); }

}  // namespace eng::sdl
