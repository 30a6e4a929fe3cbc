// The desktop run: the library's loop (engine/backends/sdl/AppLoop.h) with the desktop's own
// start-up and hooks: the store and its messages, the Java host, --seed/--clock/--record, --events
// and screenshots.
#include "desktop/desktop_run.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include "desktop/input_observer.h"
#include "desktop/new_game.h"
#include "desktop/session_recorder.h"
#include "desktop/sound_log.h"
#include "desktop/store_problem.h"
#include "desktop/store_question.h"
#include "desktop/tweet_trip.h"
#include "desktop/window_events.h"
#include "desktop/window_scale.h"
#include "engine/audio/AudioEngine.h"
#include "engine/backends/sdl/AppLoop.h"
#include "engine/backends/sdl/SdlAudioBackend.h"
#include "engine/core/Director.h"
#include "engine/platform/Platform.h"
#include "engine/resources/FileUtils.h"
#include "engine/store/UserDefault.h"
#include "game/app/jni_exports.h"
#include "game/bridge/NativeCodeAst.h"
#include "game/ui/device_language.h"
#include "tools/session_io/content_option.h"

namespace desktop {

namespace fs = std::filesystem;

namespace {

// The wall clock moves by this much each frame of a replayable run, as kelpo-drive's does.
constexpr double kFrame = 1.0 / 60.0;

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
    eng::Director::instance().setTickStartHook(nullptr);
    AstExt::setAdvertisementNotShownHandler(nullptr);
    // The loop ends the scenes while its renderer still exists (the sound log it may still play
    // through lives on until the end).
    loop_.reset();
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
    eng::sdl::LoopOptions loop;
    loop.window.points = eng::Size(float(options_.width), float(options_.height));
    loop.window.scale = chooseScale();
    loop.window.offscreen = options_.offscreen;
    loop.window.vsync = false;  // the frame clock paces the ticks; each tick draws once
    loop.frames = options_.frames;
    loop_ = std::make_unique<eng::sdl::AppLoop>(loop, hooks());
    std::string error;
    if (!loop_->open(&error)) {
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
    return true;
}

// What the desktop adds to each step of the library's loop.
eng::sdl::LoopHooks DesktopRun::hooks() {
    eng::sdl::LoopHooks h;
    h.surfaceReady = [](int width, int height) { kelpo_native_init(width, height); };
    h.beforeEvents = [this] { pushDueEvents(); };
    h.frameStarts = [this](bool ticks) {
        if (ticks) captureIfWanted();
        if (clock_) clock_->advance(kFrame);
    };
    h.frameEnded = [this](bool ticked) {
        if (recorder_) recorder_->setFrame(loop_->frames());
        if (ticked) saveScreenshots(loop_->ticks());
    };
    h.keepRunning = [this] { return handleHostRequests(); };
    h.background = [this] {
        if (recorder_) recorder_->line("background");
    };
    h.foreground = [this](double away) { cameToForeground(away); };
    return h;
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
#ifdef KELPO_PLACEHOLDER_CONTENT_DIR
    const std::string placeholder = KELPO_PLACEHOLDER_CONTENT_DIR;
#else
    const std::string placeholder;
#endif
    if (std::string error; !session_io::useContentOption(options_.content, placeholder, error)) {
        std::fprintf(stderr, "kelpo: %s\n", error.c_str());
        return 2;
    }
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

    // The loop opened the device at the start, so a machine without sound says so once.
    if (!loop_->audio().isOpen()) std::fprintf(stderr, "kelpo: sound off: no audio device\n");
    if (options_.logSounds) {
        soundLog_ = std::make_unique<SoundLog>(loop_->audio(), stdout);
        eng::AudioEngine::instance().setBackend(soundLog_.get());
    }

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
    start.lang = kelpo::deviceLanguageCode();  // the one the game takes from the device's list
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
    if (!store.refusal().empty()) {
        std::fprintf(stderr, "kelpo: %s\n", store.refusal().c_str());
        return false;
    }
    storeKept_ = opened;
    if (!opened) {
        storeProblem_ = storeProblem(path, store.isReadOnly());
        std::fprintf(stderr, "kelpo: cannot write the store %s (%s): this run's progress will not be kept\n",
                     path.c_str(), storeProblem_.c_str());
    }
    else if (!store.movedAsidePath().empty() && store.salvagedCount() == 0)
        std::fprintf(stderr, "kelpo: the store %s was damaged: kept at %s, starting a new game\n", path.c_str(),
                     store.movedAsidePath().c_str());
    else if (!store.movedAsidePath().empty())
        std::fprintf(stderr, "kelpo: the store %s was damaged: kept at %s; the game goes on with the %zu settings it "
                     "still gave\n", path.c_str(), store.movedAsidePath().c_str(), store.salvagedCount());
    return true;
}

bool DesktopRun::startNewGame() {
    const std::string path = storePath();
    const MovedStore moved = moveStoreAside(path);
    if (!moved.ok) {
        std::fprintf(stderr, "kelpo: no new game: %s\n", moved.error.c_str());
        return false;
    }
    if (moved.target.empty()) std::fprintf(stderr, "kelpo: new game (there was no saved game at %s)\n", path.c_str());
    else std::fprintf(stderr, "kelpo: new game: the old one is kept at %s\n", moved.target.c_str());
    return true;
}

// The --events lines due after this frame, as the window system would deliver them.
// A window in the background counts no frames (it waits for the window system, as a minimised
// app does): the script's lines up to its `foreground` are due at once there, and the frames they
// skipped are taken off the lines after, which keep their distance from the foreground.
void DesktopRun::pushDueEvents() {
    for (; nextEvent_ < events_.commands.size(); ++nextEvent_) {
        const TimedCommand& due = events_.commands[nextEvent_];
        const long long now = loop_->frames() + skippedFrames_;
        const bool away = loop_->inBackground() && !loop_->window().isOffscreen();
        if (due.frame > now) {
            if (!away) break;
            skippedFrames_ += due.frame - now;
        }
        const session_io::Command& c = due.command;
        if (c.op == session_io::Op::Host) {
            host_->queueCallback(c.words[0], std::vector<int>(c.numbers.begin(), c.numbers.end()));
            continue;
        }
        if (c.op == session_io::Op::Advance) {
            scriptedAway_ += c.numbers[0];
            continue;
        }
        eng::sdl::SdlWindow& window = loop_->window();
        for (const SDL_Event& e : windowEventsFor(c, window.sdl(), window.pointsSize())) {
            SDL_Event copy = e;
            SDL_PushEvent(&copy);
        }
        if (c.op == session_io::Op::Foreground) {
            ++nextEvent_;  // what follows waits until the window is back
            break;
        }
    }
}

// With a window the time away is real time: the frame-stepped clock is moved on by it at once
// (offscreen, the background frames have moved it already).
void DesktopRun::cameToForeground(double away) {
    // A script's `advance` is the time away it recorded; the real moment the replay spent minimised
    // is not game time then.
    if (!events_.commands.empty()) away = scriptedAway_;
    scriptedAway_ = 0;
    if (clock_ && (away > 0 || !loop_->window().isOffscreen())) {
        clock_->advance(away);
        if (recorder_) recorder_->advance(away);
    }
    if (recorder_) recorder_->line("foreground");
}

// A windowed frame is gone once presented; keep the pixels of each one that is asked for or
// may be the last.
void DesktopRun::captureIfWanted() {
    eng::sdl::SdlWindow& window = loop_->window();
    if (window.isOffscreen()) return;
    for (const Screenshot& shot : options_.screenshots)
        if (shot.frame == 0 || shot.frame == loop_->ticks() + 1) return window.renderer().requestFrameCapture();
}

// Frame 0 is the last frame: written at the end of the run.
void DesktopRun::saveScreenshots(long long frame) {
    for (const Screenshot& shot : options_.screenshots) {
        if (shot.frame != frame) continue;
        if (loop_->ticks() > 0 && loop_->window().renderer().saveFramePng(shot.file)) {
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
    if (tweetRequestedAt_ >= 0 && loop_->ticks() > tweetRequestedAt_ && !loop_->inBackground()) {
        tweetRequestedAt_ = -1;
        actOutTweetTrip(*host_, [this] { loop_->enterBackground(); }, [this] { loop_->enterForeground(); });
    }
    HostRequests requests = host_->takeRequests();
    if (requests.tweeted) tweetRequestedAt_ = loop_->ticks();
    if (options_.openUrls)
        for (const std::string& url : requests.urls) urls_.open(url);
    return !requests.endApp;
}

// -- The run ---------------------------------------------------------------------------------------

int DesktopRun::run() {
    if (const int code = setUp(); code != 0) return code;
    loop_->start();
    loop_->runFrames();
    saveScreenshots(0);
    loop_->leave();
    // A run told at its start that nothing is kept played on knowingly; any other lost change is news.
    bool lost = false;
    eng::UserDefault& store = eng::UserDefault::instance();
    if (!store.flush() && storeKept_ && store.pendingCount() > 0) {
        std::fprintf(stderr, "kelpo: %zu changes of this run did not reach the store %s (the reason is above)\n",
                     store.pendingCount(), store.path().c_str());
        lost = true;
    }
    if (recorder_ && !recorder_->close()) lost = true;
    return screenshotFailed_ || lost ? 1 : 0;
}

}  // namespace desktop
