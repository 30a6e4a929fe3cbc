// The offscreen SDL window the drawing benchmarks render into, installed as the engine's
// renderer; null where no window opens (each benchmark says how it goes on without one).
#pragma once

#include <cstdlib>
#include <memory>

#include "engine/backends/sdl/SdlWindow.h"

namespace bench {

inline std::unique_ptr<eng::sdl::SdlWindow> openOffscreenWindow() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    eng::sdl::WindowOptions options;
    options.offscreen = true;
    std::unique_ptr<eng::sdl::SdlWindow> window = eng::sdl::SdlWindow::open(options);
    if (window) window->install();
    return window;
}

}  // namespace bench
