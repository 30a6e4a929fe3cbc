// The desktop run. Input, lifecycle and dialog answers follow the engine's tick order: events are
// handled between ticks, host callbacks at the start of the next tick.
#include "desktop/desktop_run.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "desktop/frame_clock.h"
#include "desktop/new_game.h"
#include "desktop/window_scale.h"
#include "engine/audio/AudioEngine.h"
#include "engine/backends/sdl/SdlAudioBackend.h"
#include "engine/backends/sdl/SdlInput.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/platform/Platform.h"
#include "engine/resources/FileUtils.h"
#include "engine/store/UserDefault.h"
#include "game/app/jni_exports.h"

namespace desktop {

namespace fs = std::filesystem;

namespace {

// A slow frame runs at most this many ticks; the rest of the lost time is dropped.
constexpr int kMaxTicksPerFrame = 4;
constexpr double kDefaultStep = 1.0 / 60.0;
constexpr int kBackgroundWaitMs = 100;

double tickLength() {
    const double interval = eng::Director::instance().getAnimationInterval();
    return interval > 0 ? interval : kDefaultStep;
}

bool hasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

}  // namespace

DesktopRun::DesktopRun(Options options) : options_(std::move(options)) {}

DesktopRun::~DesktopRun() {
    eng::Director& director = eng::Director::instance();
    director.setTickStartHook(nullptr);
    // Scenes hold the window's textures: free them while the renderer still exists.
    director.reset();
    eng::AudioEngine::instance().setBackend(nullptr);
    eng::UserDefault::instance().close();
}

// -- Start-up ---------------------------------------------------------------------------------------

float DesktopRun::chooseScale() const {
    if (options_.scale > 0) return options_.scale;
    if (options_.offscreen) return 1;
    SDL_Rect usable{};
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 1;
    const bool known = SDL_GetDisplayUsableBounds(0, &usable) == 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return known ? fitScale(options_.width, options_.height, usable.w, usable.h) : 1;
}

int DesktopRun::setUp() {
    if (options_.offscreen) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // Nobody watches an offscreen run; nobody should hear it either.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    if (options_.newGame && !startNewGame()) return 1;
    openStore();
    if (!options_.content.empty()) {
        std::error_code ec;
        if (!fs::is_directory(options_.content, ec)) {
            std::fprintf(stderr, "kelpo: the content directory %s does not exist\n", options_.content.c_str());
            return 2;
        }
        eng::FileUtils::instance().setContentDirs({options_.content});
    }
#ifdef KELPO_PLACEHOLDER_CONTENT_DIR
    else {
        eng::FileUtils::instance().setContentDirs({KELPO_PLACEHOLDER_CONTENT_DIR});
    }
#endif
    if (!options_.lang.empty()) eng::platform().device->setLanguageCode(options_.lang);

    eng::sdl::WindowOptions window;
    window.points = eng::Size(float(options_.width), float(options_.height));
    window.scale = chooseScale();
    window.offscreen = options_.offscreen;
    window.vsync = false;  // the frame clock paces the ticks; each tick draws once
    std::string error;
    window_ = eng::sdl::SdlWindow::open(window, &error);
    if (!window_) {
        std::fprintf(stderr, "kelpo: cannot open the game window: %s\n", error.c_str());
        if (!options_.offscreen) std::fprintf(stderr, "kelpo: without a display, try --offscreen\n");
        return 1;
    }
    window_->install();

    audio_ = std::make_unique<eng::sdl::SdlAudioBackend>();
    eng::AudioEngine::instance().setBackend(audio_.get());

    if (!options_.noJvm) {
        host_ = startJvmHost(options_.offscreen || !hasDisplay(), &error);
        if (!host_) std::fprintf(stderr, "kelpo: no Java host (%s): host calls are skipped\n", error.c_str());
    }
    if (host_) eng::Director::instance().setTickStartHook([this] { host_->deliverQueued(); });
    return 0;
}

// The device language and the first-start choices count only on an empty store; a new game on
// purpose moves the old one aside so that it can be brought back.
std::string DesktopRun::storePath() const {
    return options_.store.empty() ? eng::FileUtils::instance().getWritablePath() + "UserDefault.sqlite" : options_.store;
}

// Opened here rather than at the game's first read so that a store the run cannot keep, or one
// moved aside as damaged, is reported as the program's own message. The game goes on either way.
void DesktopRun::openStore() {
    const std::string path = storePath();
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) eng::FileUtils::createDirectories(parent.string());
    eng::UserDefault& store = eng::UserDefault::instance();
    if (!store.open(path))
        std::fprintf(stderr, "kelpo: cannot open the store %s: this run's progress will not be kept\n", path.c_str());
    else if (!store.movedAsidePath().empty())
        std::fprintf(stderr, "kelpo: the store %s was damaged: kept at %s, starting a new game\n", path.c_str(),
                     store.movedAsidePath().c_str());
}

bool DesktopRun::startNewGame() {
    const std::string path = storePath();
    const MovedStore moved = moveStoreAside(path, std::time(nullptr));
    if (!moved.ok) {
        std::fprintf(stderr, "kelpo: no new game: %s\n", moved.error.c_str());
        return false;
    }
    if (moved.target.empty()) std::fprintf(stderr, "kelpo: new game (there was no saved game at %s)\n", path.c_str());
    else std::fprintf(stderr, "kelpo: new game: the old one is kept at %s\n", moved.target.c_str());
    return true;
}

void DesktopRun::launch() {
    kelpo_native_init(options_.width, options_.height);
}

// -- Frames -----------------------------------------------------------------------------------------

void DesktopRun::tick() {
    captureIfWanted();
    eng::Director::instance().mainLoop(tickLength());
    ++ticks_;
    saveScreenshots(ticks_);
}

// A windowed frame is gone once presented; keep the pixels of each one that is asked for or
// may be the last.
void DesktopRun::captureIfWanted() {
    if (window_->isOffscreen()) return;
    for (const Screenshot& shot : options_.screenshots)
        if (shot.frame == 0 || shot.frame == ticks_ + 1) return window_->renderer().requestFrameCapture();
}

// Frame 0 is the last frame: written at the end of the run.
void DesktopRun::saveScreenshots(long long frame) {
    for (const Screenshot& shot : options_.screenshots) {
        if (shot.frame != frame) continue;
        if (ticks_ > 0 && window_->renderer().saveFramePng(shot.file)) {
            std::fprintf(stderr, "kelpo: wrote %s\n", shot.file.c_str());
            continue;
        }
        std::fprintf(stderr, "kelpo: could not write the screenshot %s\n", shot.file.c_str());
        screenshotFailed_ = true;
    }
}

bool DesktopRun::handleHostRequests() {
    urls_.reap();
    if (!host_) return true;
    HostRequests requests = host_->takeRequests();
    if (options_.openUrls)
        for (const std::string& url : requests.urls) urls_.open(url);
    return !requests.endApp;
}

void DesktopRun::loopOffscreen() {
    while (ticks_ < options_.frames) {
        tick();
        if (!handleHostRequests()) break;
    }
}

void DesktopRun::loopWindowed() {
    eng::sdl::InputCallbacks callbacks = eng::sdl::applicationCallbacks();
    FrameClock clock(tickLength(), kMaxTicksPerFrame);
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = double(SDL_GetPerformanceFrequency());
    auto background = callbacks.background;
    callbacks.background = [&, background] {
        background_ = true;
        background();
    };
    auto foreground = callbacks.foreground;
    callbacks.foreground = [&, foreground] {
        background_ = false;
        foreground();
        // The time away belongs to the game's own clock, not to a burst of ticks.
        clock.reset();
        last = SDL_GetPerformanceCounter();
    };
    eng::sdl::SdlInput input(window_->sdl(), window_->pointsSize(), callbacks);

    while (input.pump()) {
        if (background_) {
            SDL_WaitEventTimeout(nullptr, kBackgroundWaitMs);
            continue;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const int due = clock.advance(double(now - last) / frequency);
        last = now;
        for (int i = 0; i < due && (options_.frames == 0 || ticks_ < options_.frames); ++i) tick();
        if (!handleHostRequests()) break;
        if (options_.frames > 0 && ticks_ >= options_.frames) break;
        if (due == 0) SDL_Delay(Uint32(clock.untilNextTick() * 1000));
    }
}

// -- The end ----------------------------------------------------------------------------------------

// Closing the window is leaving the app, as on a phone: the game saves what is on screen and
// schedules its reminder before the program ends.
void DesktopRun::leave() {
    if (background_) return;
    background_ = true;
    if (eng::Application* app = eng::Application::instance()) app->applicationDidEnterBackground();
    eng::UserDefault::instance().flush();
}

int DesktopRun::run() {
    if (const int code = setUp(); code != 0) return code;
    launch();
    if (window_->isOffscreen()) loopOffscreen();
    else loopWindowed();
    saveScreenshots(0);
    leave();
    return screenshotFailed_ ? 1 : 0;
}

}  // namespace desktop
