/*
 * Builds a stack in open(), namely SDL video, window, SDL renderer, engine renderer and picture
 * source, where each layer needs the one before it, and takes it down in reverse in the
 * destructor. install() lends raw pointers to the upper two layers to the director and the texture
 * cache, so the window object has to stay alive while they are in use. recreateRenderer() swaps
 * only the SDL renderer in the middle; the engine objects above it stay at the same addresses, so
 * those lent pointers remain valid.
 */
#include "engine/backends/sdl/SdlWindow.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>

#include "engine/backends/sdl/SdlAppFolder.h"
#include "engine/backends/sdl/SdlLocales.h"
#include "engine/backends/sdl/SdlContent.h"
#include "engine/core/Director.h"
#include "engine/platform/FreedMemory.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/resources/TextureCache.h"

namespace eng::sdl {

namespace {
constexpr const char* kTag = "SdlWindow";
const char* const kDriverOrder[] = {"opengles2", "opengl", "software"};

// SDL_CreateRenderer takes a driver's index, not its name, and the index depends on which drivers
// this SDL was built with. A name that is not among them gives -1.
int driverIndex(const char* name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, name) == 0) return i;
    }
    return -1;
}

bool envIs(const char* name, const char* value) {
    const char* v = std::getenv(name);
    return v != nullptr && std::strcmp(v, value) == 0;
}
}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const WindowOptions& options, std::string* error) {
    // The message is complete before the half-built window is destroyed, so the SDL error text in
    // it is the one from the failing call. The destructor then frees whatever had been made,
    // skipping the handles that are still null.
    auto fail = [&](const std::string& why) {
        logError(kTag, "%s", why.c_str());
        if (error != nullptr) *error = why;
        return std::unique_ptr<SdlWindow>();
    };
    // Written as !(scale > 0) so that a NaN scale is refused too; scale <= 0 would let it through.
    // Fullscreen skips the test because both values are replaced by the display's further down.
    if (!options.fullscreen && (options.points.width <= 0 || options.points.height <= 0 || !(options.scale > 0)))
        return fail("window size and scale must be positive");

    keepLargeBlocksMapped();
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    w->offscreen_ = options.offscreen || envIs("SDL_VIDEODRIVER", "offscreen");
    // Asked for offscreen, the program gets it whatever SDL_VIDEODRIVER says.
    if (w->offscreen_) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Our draws go only through SDL's API, so its command batching is safe and much cheaper.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Linear filtering becomes the default here: a texture takes this hint at its creation, so it
    // has to be set before the first one is made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // Android's back key goes to the game (its exit question), not to the system, which would
    // close the activity. Read when SDL starts, so it is set before.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return fail(std::string("cannot start SDL video: ") + SDL_GetError());
    // A program on SDL writes where SDL says this app's files belong, unless it chose a folder.
    installSdlAppFolder();
    // With no window system to reach, SDL falls back to a driver without windows; a window asked
    // for would then be a run nobody sees.
    const char* video = SDL_GetCurrentVideoDriver();
    if (!w->offscreen_ && video != nullptr && (std::strcmp(video, "offscreen") == 0 || std::strcmp(video, "dummy") == 0))
        return fail(std::string("no window system answered (SDL fell back to its ") + video + " driver)");
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    Size points = options.points;
    float scale = options.scale;
    if (options.fullscreen) {
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(0, &mode) != 0 || mode.w <= 0 || mode.h <= 0)
            return fail(std::string("cannot read the display's size: ") + SDL_GetError());
        points = Size(float(mode.w), float(mode.h));
        scale = 1;
    }
    // Rounded to the nearest pixel, not cut off: 1136 points at scale 0.33 are 374.88, which gives
    // 375 pixels.
    int pxW = int(std::lround(points.width * scale));
    int pxH = int(std::lround(points.height * scale));
    Uint32 flags = w->offscreen_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN;
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, pxW, pxH, flags);
    if (w->window_ == nullptr) return fail(std::string("cannot open a window: ") + SDL_GetError());
    if (!w->offscreen_ && (SDL_GetWindowFlags(w->window_) & SDL_WINDOW_SHOWN) == 0)
        return fail("the window was made but cannot be shown");

    // SDL_RENDER_DRIVER, when set, is tried first.
    std::vector<const char*> order;
    if (const char* wanted = std::getenv("SDL_RENDER_DRIVER")) order.push_back(wanted);
    order.insert(order.end(), std::begin(kDriverOrder), std::end(kDriverOrder));
    std::string tried;
    for (const char* name : order) {
        // A driver named in the options only filters the list. A name outside the usual three is
        // therefore tried only when SDL_RENDER_DRIVER gives the same one.
        if (!options.driver.empty() && options.driver != name) continue;
        int index = driverIndex(name);
        if (index < 0) continue;
        Uint32 rflags = SDL_RENDERER_TARGETTEXTURE;
        rflags |= std::strcmp(name, "software") == 0 ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
        // Vsync is left out offscreen, where no display sets a pace to wait for.
        if (options.vsync && !w->offscreen_) rflags |= SDL_RENDERER_PRESENTVSYNC;
        w->sdlRenderer_ = SDL_CreateRenderer(w->window_, index, rflags);
        if (w->sdlRenderer_ != nullptr) {
            // Name and flags are kept so that recreateRenderer() can ask for the same kind of
            // renderer again.
            w->driver_ = name;
            w->rendererFlags_ = rflags;
            break;
        }
        tried += std::string(" ") + name + ": " + SDL_GetError() + ";";
    }
    if (w->sdlRenderer_ == nullptr) return fail("no SDL renderer could be made:" + tried);
    if (w->driver_ == "software") {
        if (tried.empty()) logInfo(kTag, "drawing with the software renderer, as asked");
        else logWarn(kTag, "drawing with the software renderer, since no OpenGL one could be made:%s", tried.c_str());
    }
    logInfo(kTag, "%s renderer, %s video, %d x %d pixels for %.0f x %.0f points", w->driver_.c_str(),
            SDL_GetCurrentVideoDriver(), pxW, pxH, points.width, points.height);

    w->points_ = points;
    // The picture source keeps a reference to the engine renderer, so the renderer is made first
    // and, in the destructor, goes last.
    w->renderer_ = std::make_unique<SdlRenderer>(w->sdlRenderer_, points, !w->offscreen_);
    w->textures_ = std::make_unique<SdlTextureSource>(*w->renderer_);
    return w;
}

// Each global is cleared only if it still points at this window's object: another window may have
// been installed since, and its renderer and source must stay.
SdlWindow::~SdlWindow() {
    if (installed_) {
        // The cached textures are this renderer's; drop them while it still exists.
        if (&TextureCache::instance().source() == textures_.get()) TextureCache::instance().setSource(nullptr);
        if (Director::instance().getRenderer() == renderer_.get()) Director::instance().setRenderer(nullptr);
    }
    // The order matters: the source refers to the engine renderer, which draws through the SDL
    // renderer, which belongs to the window.
    textures_.reset();
    renderer_.reset();
    if (sdlRenderer_ != nullptr) SDL_DestroyRenderer(sdlRenderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::install() {
    Director::instance().setWinSize(points_);
    Director::instance().setRenderer(renderer_.get());
    TextureCache::instance().setSource(textures_.get());
    DeviceInfo::setLocaleSource(&preferredLocales);
#ifdef __ANDROID__
    useSdlFileReader();  // the package's assets are no files: only SDL's reader finds them
#endif
    installed_ = true;
}

// The engine renderer is told of the loss before the SDL renderer goes, because destroying that
// also frees its textures and any handle still kept would dangle. On failure sdlRenderer_ is left
// null, which the destructor skips, and nothing new is attached.
bool SdlWindow::recreateRenderer() {
    renderer_->contextLost();
    SDL_DestroyRenderer(sdlRenderer_);
    sdlRenderer_ = SDL_CreateRenderer(window_, driverIndex(driver_.c_str()), rendererFlags_);
    if (sdlRenderer_ == nullptr) {
        logError(kTag, "cannot make the %s renderer again: %s", driver_.c_str(), SDL_GetError());
        return false;
    }
    renderer_->attach(sdlRenderer_);
    return true;
}

bool saveScreenshot(const std::string& path) {
    // The cast gives null both when the director has no renderer and when the renderer belongs to
    // another backend, so one test covers the two.
    auto* renderer = dynamic_cast<SdlRenderer*>(Director::instance().getRenderer());
    if (renderer == nullptr) {
        logWarn(kTag, "no SDL renderer to take a screenshot with");
        return false;
    }
    return renderer->saveFramePng(path);
}

}  // namespace eng::sdl
