// The desktop run. Input, lifecycle and dialog answers follow the engine's tick order: events are
// handled between ticks, host callbacks at the start of the next tick.
#include "desktop/desktop_run.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include "desktop/frame_clock.h"
#include "desktop/input_observer.h"
#include "desktop/session_recorder.h"
#include "desktop/sound_log.h"
#include "desktop/store_problem.h"
#include "desktop/store_question.h"
#include "desktop/tweet_trip.h"
#include "desktop/window_events.h"
#include "desktop/new_game.h"
#include "desktop/window_scale.h"
#include "engine/audio/AudioEngine.h"
#include "engine/backends/sdl/SdlAudioBackend.h"
#include "engine/backends/sdl/SdlInput.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/KeypadDispatcher.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/platform/Platform.h"
#include "engine/resources/FileUtils.h"
#include "engine/store/UserDefault.h"
#include "game/app/jni_exports.h"
#include "game/bridge/NativeCodeAst.h"

namespace desktop {

namespace fs = std::filesystem;

namespace {

// The wall clock moves by this much each tick of a replayable run, as kelpo-drive's does.
constexpr double kFrame = 1.0 / 60.0;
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

// The displays a window may open on, as the user set them (hasDisplay() is true).
std::string displayName() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    std::string name;
    if (x && *x) name = std::string("display ") + x;
    if (wayland && *wayland) name += (name.empty() ? "Wayland display " : " or Wayland display ") + std::string(wayland);
    return name;
}

}  // namespace

DesktopRun::DesktopRun(Options options) : options_(std::move(options)) {}

DesktopRun::~DesktopRun() {
    eng::Director& director = eng::Director::instance();
    director.setTickStartHook(nullptr);
    AstExt::setAdvertisementNotShownHandler(nullptr);
    // Scenes hold the window's textures: free them while the renderer still exists.
    director.reset();
    eng::AudioEngine::instance().setBackend(nullptr);
    eng::UserDefault::instance().close();
    eng::resetPlatform();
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

bool DesktopRun::openWindow() {
    eng::sdl::WindowOptions window;
    window.points = eng::Size(float(options_.width), float(options_.height));
    window.scale = chooseScale();
    window.offscreen = options_.offscreen;
    window.vsync = false;  // the frame clock paces the ticks; each tick draws once
    std::string error;
    window_ = eng::sdl::SdlWindow::open(window, &error);
    if (!window_) {
        if (options_.offscreen) {
            std::fprintf(stderr, "kelpo: cannot draw offscreen: %s\n", error.c_str());
        } else {
            if (hasDisplay())
                std::fprintf(stderr, "kelpo: cannot open the game window on %s: %s\n", displayName().c_str(), error.c_str());
            else
                std::fprintf(stderr, "kelpo: cannot open the game window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)\n");
            std::fprintf(stderr, "kelpo: without a display, try --offscreen\n");
        }
        return false;
    }
    window_->install();
    return true;
}

int DesktopRun::setUp() {
    if (options_.offscreen) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // Nobody watches an offscreen run; nobody should hear it either.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    } else if (const char* wayland = std::getenv("WAYLAND_DISPLAY"); !(wayland && *wayland)) {
        // No Wayland display: SDL need not look for one (its client library complains on standard
        // error when there is none), nor fall back to a driver without windows when X is not
        // there either. SDL_VIDEODRIVER, when set, still decides.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    if (const int code = setUpReplayable(); code != 0) return code;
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
    // The window before the store: a run that cannot be seen leaves the saved game as it was
    // (--new-game would have moved it aside).
    if (!openWindow()) return 1;
    // A store of its own makes a session of its own: the game's screenshots go beside it, and
    // nothing is written to the usual directory.
    if (!options_.store.empty()) {
        const fs::path folder = fs::path(options_.store).parent_path();
        const std::string dir = folder.empty() ? "." : folder.string();
        if (!eng::FileUtils::instance().setWritablePath(dir))
            std::fprintf(stderr, "kelpo: cannot make the folder %s for the store and screenshots\n", dir.c_str());
    }
    if (options_.newGame && !startNewGame()) return 1;
    if (!openStore()) return 1;
    if (!options_.lang.empty()) eng::platform().device->setLanguageCode(options_.lang);
    std::string error;

    audio_ = std::make_unique<eng::sdl::SdlAudioBackend>();
    // Opened now so that a machine without sound says so once, at the start.
    if (!audio_->openDevice()) std::fprintf(stderr, "kelpo: sound off: no audio device\n");
    if (options_.logSounds) soundLog_ = std::make_unique<SoundLog>(*audio_, stdout);
    eng::AudioEngine::instance().setBackend(soundLog_ ? static_cast<eng::AudioBackend*>(soundLog_.get()) : audio_.get());

    CallbackObserver observer;
    if (recorder_) observer = [this](const std::string& method, const std::vector<int>& args) {
        std::string line = "host " + method;
        for (int a : args) line += " " + std::to_string(a);
        recorder_->line(line);
    };
    if (!options_.noJvm) {
        host_ = startJvmHost(options_.offscreen || !hasDisplay(), observer, &error);
        if (!host_) std::fprintf(stderr, "kelpo: no Java host (%s): host calls are skipped\n", error.c_str());
    }
    if (!host_) host_ = makeDirectHost(std::move(observer));
    if (!storeProblem_.empty() && !playWithoutSaving(*host_, storePath(), storeProblem_)) {
        std::fprintf(stderr, "kelpo: quit: the store %s cannot be written\n", storePath().c_str());
        return 1;
    }
    // An advertisement nothing can show is closed at once, as a player would close it: the title
    // waits for that report before it opens again.
    AstExt::setAdvertisementNotShownHandler([this] { host_->queueCallback("AdfuriPopClosed", {}); });
    eng::Director::instance().setTickStartHook([this] { host_->deliverQueued(); });
    startRecording();
    return 0;
}

// --seed, --clock and --record make a run that kelpo-drive can repeat: a seeded random source and
// a wall clock that moves one frame a tick. --events is read here so that a bad script stops the
// run before anything opens.
int DesktopRun::setUpReplayable() {
    if (!options_.events.empty()) {
        std::ifstream in(options_.events);
        if (!in) {
            std::fprintf(stderr, "kelpo: cannot read the events %s\n", options_.events.c_str());
            return 2;
        }
        events_ = readInputEvents(in);
        if (!events_.error.empty()) {
            std::fprintf(stderr, "kelpo: %s: %s\n", options_.events.c_str(), events_.error.c_str());
            return 2;
        }
        // Offscreen without --frames the run lasts until its last event or screenshot.
        if (options_.offscreen && options_.frames == 0) {
            options_.frames = events_.lastFrame;
            for (const Screenshot& shot : options_.screenshots) options_.frames = std::max(options_.frames, shot.frame);
        }
    }
    const bool record = !options_.record.empty();
    if (record && !options_.seed) options_.seed = std::random_device{}();
    if (record && !options_.clock) options_.clock = (long long)std::time(nullptr);
    if (options_.seed) {
        random_ = std::make_unique<eng::SeededRandom>(*options_.seed);
        eng::platform().random = random_.get();
    }
    if (options_.clock) {
        clock_ = std::make_unique<eng::ManualClock>(std::int64_t(*options_.clock));
        eng::platform().clock = clock_.get();
    }
    if (record) {
        recorder_ = std::make_unique<SessionRecorder>();
        std::string error;
        if (!recorder_->open(options_.record, &error)) {
            std::fprintf(stderr, "kelpo: cannot write the recording %s: %s\n", options_.record.c_str(), error.c_str());
            return 1;
        }
    }
    return 0;
}

// The start of the script: everything the session began with, then `launch`; from here on the
// observer writes what the game gets.
void DesktopRun::startRecording() {
    if (!recorder_) return;
    RecordedStart start;
    start.seed = *options_.seed;
    start.clock = *options_.clock;
    start.lang = eng::platform().device->languageCode();
    start.width = options_.width;
    start.height = options_.height;
    start.store = eng::UserDefault::instance().keys("");
    recorder_->writeStart(start);
    observer_ = std::make_unique<InputObserver>(*recorder_);
    std::fprintf(stderr, "kelpo: recording to %s (seed %u, clock %lld)\n", options_.record.c_str(), start.seed,
                 start.clock);
}

// The device language and the first-start choices count only on an empty store; a new game on
// purpose moves the old one aside so that it can be brought back.
std::string DesktopRun::storePath() const {
    return options_.store.empty() ? eng::FileUtils::instance().getWritablePath() + "UserDefault.sqlite" : options_.store;
}

// Opened here rather than at the game's first read so that a store the run cannot keep, or one
// moved aside as damaged, is reported as the program's own message. The game goes on either way,
// except on a store another program holds: two games on one store would interleave their writes.
bool DesktopRun::openStore() {
    const std::string path = storePath();
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) eng::FileUtils::createDirectories(parent.string());
    eng::UserDefault& store = eng::UserDefault::instance();
    const bool opened = store.open(path);
    if (!store.heldBy().empty()) {
        std::fprintf(stderr, "kelpo: the store %s is in use by %s\n", path.c_str(), store.heldBy().c_str());
        return false;
    }
    if (!opened) {
        storeProblem_ = storeProblem(path, store.isReadOnly());
        std::fprintf(stderr, "kelpo: cannot write the store %s (%s): this run's progress will not be kept\n",
                     path.c_str(), storeProblem_.c_str());
    }
    else if (!store.movedAsidePath().empty())
        std::fprintf(stderr, "kelpo: the store %s was damaged: kept at %s, starting a new game\n", path.c_str(),
                     store.movedAsidePath().c_str());
    return true;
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

// The first tick belongs to the start, as kelpo-drive's `launch` runs one.
void DesktopRun::launch() {
    kelpo_native_init(options_.width, options_.height);
    input_ = std::make_unique<eng::sdl::SdlInput>(window_->sdl(), window_->pointsSize(),
                                                  eng::sdl::InputCallbacks{[this] { enterBackground(); },
                                                                           [this] { enterForeground(); }, {}});
    tick();
}

// -- Frames -----------------------------------------------------------------------------------------

void DesktopRun::tick() {
    captureIfWanted();
    if (clock_) clock_->advance(kFrame);
    eng::Director::instance().mainLoop(tickLength());
    ++ticks_;
    ++steps_;
    if (recorder_) recorder_->setFrame(steps_);
    saveScreenshots(ticks_);
}

// Offscreen in the background nothing ticks; only the wall clock moves, frame by frame, as
// kelpo-drive's frames do there.
void DesktopRun::step() {
    if (!background_) return tick();
    if (clock_) clock_->advance(kFrame);
    ++steps_;
    if (recorder_) recorder_->setFrame(steps_);
}

// The --events lines due after this step, as the window system would deliver them.
void DesktopRun::pushDueEvents() {
    for (; nextEvent_ < events_.commands.size() && events_.commands[nextEvent_].frame <= steps_; ++nextEvent_) {
        const session_io::Command& c = events_.commands[nextEvent_].command;
        if (c.op == session_io::Op::Host) {
            host_->queueCallback(c.words[0], std::vector<int>(c.numbers.begin(), c.numbers.end()));
            continue;
        }
        for (const SDL_Event& e : windowEventsFor(c, window_->sdl(), window_->pointsSize())) {
            SDL_Event copy = e;
            SDL_PushEvent(&copy);
        }
    }
}

void DesktopRun::enterBackground() {
    if (recorder_) recorder_->line("background");
    background_ = true;
    backgroundSince_ = SDL_GetPerformanceCounter();
    if (eng::Application* app = eng::Application::instance()) app->applicationDidEnterBackground();
}

// With a window the time away is real time: the frame-stepped clock is moved on by it at once
// (offscreen, the background frames have moved it already).
void DesktopRun::enterForeground() {
    if (clock_ && !window_->isOffscreen()) {
        const double away = double(SDL_GetPerformanceCounter() - backgroundSince_) / double(SDL_GetPerformanceFrequency());
        clock_->advance(away);
        if (recorder_) recorder_->advance(away);
    }
    if (recorder_) recorder_->line("foreground");
    background_ = false;
    cameBack_ = true;
    if (eng::Application* app = eng::Application::instance()) app->applicationWillEnterForeground();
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
            // The replay takes the same picture at the same frame.
            if (recorder_ && scriptWord(shot.file)) recorder_->line("screenshot " + shot.file);
            continue;
        }
        std::fprintf(stderr, "kelpo: could not write the screenshot %s\n", shot.file.c_str());
        screenshotFailed_ = true;
    }
}

bool DesktopRun::handleHostRequests() {
    urls_.reap();
    // The tweet's report reaches the game at the tick after the request; the trip follows it.
    if (tweetRequestedAt_ >= 0 && ticks_ > tweetRequestedAt_ && !background_) {
        tweetRequestedAt_ = -1;
        actOutTweetTrip(*host_, [this] { enterBackground(); }, [this] { enterForeground(); });
    }
    HostRequests requests = host_->takeRequests();
    if (requests.tweeted) tweetRequestedAt_ = ticks_;
    if (options_.openUrls)
        for (const std::string& url : requests.urls) urls_.open(url);
    return !requests.endApp;
}

void DesktopRun::loopOffscreen() {
    while (steps_ < options_.frames) {
        pushDueEvents();
        input_->pump();
        step();
        if (!handleHostRequests()) break;
    }
}

void DesktopRun::loopWindowed() {
    FrameClock clock(tickLength(), kMaxTicksPerFrame);
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = double(SDL_GetPerformanceFrequency());
    for (;;) {
        pushDueEvents();
        if (!input_->pump()) break;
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
    if (!background_) {
        if (recorder_) recorder_->line("background");
        background_ = true;
        if (eng::Application* app = eng::Application::instance()) app->applicationDidEnterBackground();
    }
    eng::UserDefault::instance().flush();
    if (recorder_) recorder_->close();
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
