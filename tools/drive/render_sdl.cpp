// The driver's renderer when the SDL backend is built: an offscreen window drawn by Mesa (or by
// SDL's software renderer), falling back to no pixels when neither can be had.
#include <cstdlib>

#include "engine/backends/sdl/SdlWindow.h"
#include "engine/platform/Log.h"
#include "tools/drive/null_backend.h"
#include "tools/drive/render_backend.h"

namespace drive {

namespace {

class SdlBackend : public RenderBackend {
public:
    explicit SdlBackend(std::unique_ptr<eng::sdl::SdlWindow> window) : window_(std::move(window)) {}
    eng::Renderer& renderer() override { return window_->renderer(); }
    eng::TextureSource& textures() override { return window_->textures(); }
    const char* name() const override { return window_->driverName().c_str(); }

private:
    std::unique_ptr<eng::sdl::SdlWindow> window_;
};

}  // namespace

std::unique_ptr<RenderBackend> makeRenderBackend(RenderMode mode, eng::Size window) {
    if (mode == RenderMode::None) return std::make_unique<NullBackend>(window);
    // The driver never shows a window, whatever display there is.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    eng::sdl::WindowOptions options;
    options.points = window;
    options.offscreen = true;
    if (mode == RenderMode::Software) options.driver = "software";
    std::string error;
    if (auto sdl = eng::sdl::SdlWindow::open(options, &error)) return std::make_unique<SdlBackend>(std::move(sdl));
    eng::logWarn("drive", "no offscreen renderer (%s): rendering nothing", error.c_str());
    return std::make_unique<NullBackend>(window);
}

}  // namespace drive
