// SdlWindow: SDL's video, the window (or, offscreen, a window nobody sees, drawn by Mesa through
// EGL), the SDL_Renderer and the engine's renderer and picture source on top of it.
//
// The renderer is chosen in this order: SDL_RENDER_DRIVER when set, OpenGL ES 2, OpenGL, software;
// the one in use is logged
// and given by driverName().
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/backends/sdl/SdlTextureSource.h"

namespace eng::sdl {

struct WindowOptions {
    Size points{640, 1136};  // the window in points, as the game sees it
    float scale = 1;         // window pixels per point
    bool offscreen = false;  // also on when SDL_VIDEODRIVER=offscreen
    // The whole display, as on a phone: `points` and `scale` are then the display's pixels at 1.
    bool fullscreen = false;
    bool vsync = true;       // windowed only
    std::string driver;      // one SDL render driver to use ("software"); empty: the usual order
    std::string title = "Kelpo";
};

class SdlWindow {
public:
    // Null, with the reason in `error`, when no window or renderer can be made.
    static std::unique_ptr<SdlWindow> open(const WindowOptions& options, std::string* error = nullptr);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* sdl() const { return window_; }
    SdlRenderer& renderer() { return *renderer_; }
    SdlTextureSource& textures() { return *textures_; }
    const std::string& driverName() const { return driver_; }
    bool isOffscreen() const { return offscreen_; }
    Size pointsSize() const { return points_; }

    // Makes this window the director's renderer (with its window size) and the texture cache's
    // picture source, which the destructor undoes, and SDL's preferred locales the device's
    // languages (SdlLocales.h), which stay: they need no window.
    void install();
    // Destroys the SDL renderer and makes a new one of the same driver: on the desktop, the way a
    // phone loses its GL context with its surface. What was drawn with the old one must then be
    // made again (TextureCache::reloadAll, as the native initialisation does). False, with the
    // reason logged, when no new renderer could be made.
    bool recreateRenderer();

private:
    SdlWindow() = default;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<SdlTextureSource> textures_;
    std::string driver_;
    Uint32 rendererFlags_ = 0;
    bool offscreen_ = false;
    bool installed_ = false;
    Size points_;
};

// Writes the director's last finished frame as a PNG. False when there is no SDL renderer or
// the frame cannot be read or written.
bool saveScreenshot(const std::string& path);

}  // namespace eng::sdl
