// The game's start on a phone: the library's loop (engine/backends/sdl/AppLoop.h) with the
// phone's defaults, and the `SDL_main` that SDL's Java activity calls (Android builds only).
#pragma once

#include <string>

namespace kelpo {

// Runs the game until the app ends: a full-screen window at the display's size (its pixels are
// the game's points), the content from the package, `writableDir` (empty: the engine's default)
// for the store and the screenshots. The exit code: 0 played to the end, 1 no window.
int runPhone(const std::string& writableDir);

}  // namespace kelpo
