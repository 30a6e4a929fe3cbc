#include "game/entry/phone_main.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "engine/backends/sdl/AppLoop.h"
#include "engine/platform/Log.h"
#include "engine/resources/FileUtils.h"
#include "engine/store/UserDefault.h"
#include "game/app/jni_exports.h"

namespace kelpo {

int runPhone(const std::string& writableDir) {
    // Content keeps the engine's default source, which on a phone is the package: SDL's reader
    // finds the assets by the relative names the game asks for.
    if (!writableDir.empty()) eng::FileUtils::instance().setWritablePath(writableDir);
    eng::sdl::LoopOptions options;
    options.window.fullscreen = true;
    options.window.vsync = true;  // the display's refresh paces the presents; the frame clock the ticks
    eng::sdl::LoopHooks hooks;
    // The activity's surface in the native initialisation's terms: the first call starts the game,
    // a later one (the drawing context was lost) makes its textures again.
    hooks.surfaceReady = [](int width, int height) { kelpo_native_init(width, height); };
    int code = 0;
    {
        eng::sdl::AppLoop loop(options, hooks);
        std::string error;
        if (!loop.open(&error)) {
            eng::logError("phone", "no window to play in: %s", error.c_str());
            code = 1;
        } else {
            loop.start();
            loop.runFrames();
            loop.leave();
        }
    }
    eng::UserDefault::instance().close();
    return code;
}

}  // namespace kelpo

#ifdef __ANDROID__
// SDL's activity runs this on its own thread once the libraries are loaded; SDL looks it up in
// the last library the activity lists (this one).
extern "C" int SDL_main(int argc, char* argv[]) {
    (void)argc;
    (void)argv;
    const char* internal = SDL_AndroidGetInternalStoragePath();
    const int code = kelpo::runPhone(internal ? internal : "");
    // The game lives once per process (the GameApp, the director, the store are the process's):
    // SDL's activity would run SDL_main again in this process on the next launch, so the process
    // ends here, after the game has saved, and the next launch starts a new one.
    std::exit(code);
}
#endif
