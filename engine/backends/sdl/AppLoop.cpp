// Input, lifecycle and the host's answers follow the engine's tick order: events are handled
// between ticks, host callbacks at the start of the next tick.
#include "engine/backends/sdl/AppLoop.h"

#include "engine/audio/AudioEngine.h"
#include "engine/backends/sdl/SdlAudioBackend.h"
#include "engine/backends/sdl/SdlInput.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/math/FrameClock.h"
#include "engine/platform/Log.h"
#include "engine/store/UserDefault.h"

namespace eng::sdl {

namespace {

constexpr const char* kTag = "AppLoop";
constexpr double kDefaultStep = 1.0 / 60.0;

double tickLength() {
    const double interval = Director::instance().getAnimationInterval();
    return interval > 0 ? interval : kDefaultStep;
}

double secondsSince(Uint64 counter) {
    return double(SDL_GetPerformanceCounter() - counter) / double(SDL_GetPerformanceFrequency());
}

}  // namespace

AppLoop::AppLoop(LoopOptions options, LoopHooks hooks) : options_(std::move(options)), hooks_(std::move(hooks)) {}

AppLoop::~AppLoop() {
    // Scenes hold the window's textures, and the audio engine this loop's sound.
    Director::instance().reset();
    AudioEngine::instance().setBackend(nullptr);
    input_.reset();
    audio_.reset();
    window_.reset();
}

bool AppLoop::open(std::string* error) {
    window_ = SdlWindow::open(options_.window, error);
    if (!window_) return false;
    window_->install();
    audio_ = std::make_unique<SdlAudioBackend>();
    // Opened now so that a machine without sound is known at the start.
    if (!audio_->openDevice()) logInfo(kTag, "sound off: no audio device");
    AudioEngine::instance().setBackend(audio_.get());
    return true;
}

// The first tick belongs to the start, as the driver's `launch` runs one.
void AppLoop::start() {
    const Size points = window_->pointsSize();
    if (hooks_.surfaceReady) hooks_.surfaceReady(int(points.width), int(points.height));
    InputCallbacks callbacks{[this] { enterBackground(); }, [this] { enterForeground(); }, {},
                             [this] { contextLost_ = true; }};
    input_ = std::make_unique<SdlInput>(window_->sdl(), points, std::move(callbacks));
    tick();
}

void AppLoop::runFrames() {
    if (window_->isOffscreen()) loopOffscreen();
    else loopWindowed();
}

// -- Frames -----------------------------------------------------------------------------------------

bool AppLoop::pumpEvents() {
    if (hooks_.beforeEvents) hooks_.beforeEvents();
    const bool going = input_->pump();
    if (contextLost_) remakeContext();
    return going && !broken_;
}

void AppLoop::tick() {
    if (hooks_.frameStarts) hooks_.frameStarts(true);
    Director::instance().mainLoop(tickLength());
    ++ticks_;
    ++frames_;
    if (hooks_.frameEnded) hooks_.frameEnded(true);
}

void AppLoop::step() {
    if (!background_) return tick();
    if (hooks_.frameStarts) hooks_.frameStarts(false);
    ++frames_;
    if (hooks_.frameEnded) hooks_.frameEnded(false);
}

void AppLoop::loopOffscreen() {
    while (options_.frames == 0 || frames_ < options_.frames) {
        if (!pumpEvents()) break;
        step();
        if (hooks_.keepRunning && !hooks_.keepRunning()) break;
    }
}

void AppLoop::loopWindowed() {
    FrameClock clock(tickLength(), kMaxTicksPerFrame);
    Uint64 last = SDL_GetPerformanceCounter();
    const auto limitReached = [this] { return options_.frames > 0 && frames_ >= options_.frames; };
    for (;;) {
        if (!pumpEvents()) break;
        if (cameBack_) {
            // The time away belongs to the game's own clock, not to a burst of ticks.
            cameBack_ = false;
            clock.reset();
            last = SDL_GetPerformanceCounter();
        }
        if (background_) {
            SDL_WaitEventTimeout(nullptr, kBackgroundWaitMs);
            continue;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const int due = clock.advance(double(now - last) / double(SDL_GetPerformanceFrequency()));
        last = now;
        for (int i = 0; i < due && !limitReached(); ++i) tick();
        if (hooks_.keepRunning && !hooks_.keepRunning()) break;
        if (limitReached()) break;
        if (due == 0) SDL_Delay(Uint32(clock.untilNextTick() * 1000));
    }
}

// -- Lifecycle --------------------------------------------------------------------------------------

void AppLoop::enterBackground() {
    if (hooks_.background) hooks_.background();
    background_ = true;
    backgroundSince_ = SDL_GetPerformanceCounter();
    if (Application* app = Application::instance()) app->applicationDidEnterBackground();
}

void AppLoop::enterForeground() {
    if (hooks_.foreground) hooks_.foreground(secondsSince(backgroundSince_));
    background_ = false;
    cameBack_ = true;
    if (Application* app = Application::instance()) app->applicationWillEnterForeground();
}

// The renderer is made again and the app told, as a phone's renderer calls the native
// initialisation again when its surface comes back.
void AppLoop::remakeContext() {
    contextLost_ = false;
    logInfo(kTag, "the drawing context was lost: making the renderer again");
    if (!window_->recreateRenderer()) {
        logError(kTag, "no renderer after a lost drawing context: the game ends");
        broken_ = true;
        return;
    }
    const Size points = window_->pointsSize();
    if (hooks_.surfaceReady) hooks_.surfaceReady(int(points.width), int(points.height));
}

// Closing the window is leaving the app, as on a phone: the game saves what is on screen and
// schedules its reminder before the program ends.
void AppLoop::leave() {
    if (!background_) {
        if (hooks_.background) hooks_.background();
        background_ = true;
        if (Application* app = Application::instance()) app->applicationDidEnterBackground();
    }
    UserDefault::instance().flush();
}

}  // namespace eng::sdl
