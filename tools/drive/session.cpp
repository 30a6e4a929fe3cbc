// The driver's commands. Input and lifecycle commands act at once, between ticks; host callbacks
// wait in the host's queue for the start of the next tick.
#include "tools/drive/session.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/audio/AudioEngine.h"
#include "engine/backends/null/RecordingAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/KeypadDispatcher.h"
#include "engine/core/Scene.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Renderer.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/TextureCache.h"
#include "engine/store/UserDefault.h"
#include "game/app/jni_exports.h"
#include "game/app/routing.h"
#include "game/book/KelpoZukan.h"
#include "game/data/balance_tables.h"
#include "tools/drive/render_backend.h"
#include "tools/drive/tree_dump.h"
#include "tools/session_io/content_option.h"
#include "tools/session_io/json.h"
#include "tools/session_io/library_path.h"
#include "tools/session_io/node_search.h"
#include "tools/session_io/printable.h"
#include "tools/session_io/sound_filter.h"
#include "tools/session_io/stop_signal.h"

namespace drive {

using session_io::Command;
using session_io::JsonWriter;
using session_io::Op;
using session_io::ValueType;
using session_io::findByTag;
using session_io::kelpoLibraryPath;
using session_io::printable;
using session_io::stopSignal;
using session_io::topLayerOf;

namespace fs = std::filesystem;

namespace {

// One tick of game time in seconds. The wait and swipe commands turn seconds into ticks by
// multiplying by 60, so a change here alone would make them last the wrong time.
constexpr double kFrame = 1.0 / 60.0;
enum TouchPhase { kDown, kMove, kUp };

// Why a file cannot be written, for the message: the system's reason when it refuses to create
// it, else the renderer's (its own message is on standard error).
std::string writeProblem(const std::string& path) {
    // The error_code overloads make a failed query answer false instead of throwing, so explaining
    // one failure cannot raise another. The checks go from the most specific reason to the last
    // line, which is reached when the path itself looks writable.
    std::error_code ec;
    if (fs::is_directory(path, ec)) return "it is a directory";
    fs::path parent = fs::path(path).parent_path();
    // A bare name such as "shot.png" has no parent path; it would be written to the current
    // directory, so that is the folder to check.
    if (parent.empty()) parent = ".";
    if (!fs::is_directory(parent, ec)) return "no directory " + printable(parent.string(), 256);
    const bool exists = fs::exists(path, ec);
    // Replacing a file needs write permission on the file, but creating one needs it on the
    // directory, so which path is asked about depends on whether the file exists. access sets
    // errno when it refuses.
    if (access(exists ? path.c_str() : parent.c_str(), W_OK) != 0) return std::strerror(errno);
    return "the frame could not be saved as PNG";
}

// mkdtemp replaces the six X's in place, so it needs the string's own writable buffer, and the
// changed string is the result. An empty return means failure, which setUp tests for.
std::string makeTempDir() {
    std::string pattern = (fs::temp_directory_path() / "kelpo-drive-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

}  // namespace

Session::Session(const Options& options, std::FILE* out) : options_(options), out_(out) {}

// The tick hook captures this session and the audio engine points at audio_, so both are detached
// before the members are destroyed. The store is closed before the temporary directory goes, since
// by default its file lives in there. The error_code form of remove_all reports a failed removal
// without throwing out of the destructor.
Session::~Session() {
    eng::Director::instance().setTickStartHook(nullptr);
    eng::UserDefault::instance().close();
    eng::AudioEngine::instance().setBackend(nullptr);
    if (!tempDir_.empty()) {
        std::error_code ec;
        fs::remove_all(tempDir_, ec);
    }
}

bool useContent(const Options& options, std::string& error) {
#ifdef KELPO_PLACEHOLDER_CONTENT_DIR
    const std::string placeholder = KELPO_PLACEHOLDER_CONTENT_DIR;
#else
    const std::string placeholder;
#endif
    return session_io::useContentOption(options.content, placeholder, error);
}

// Builds the run's surroundings in order of need: directories and store, then clock, random and
// device, then audio, renderer and host. The game itself is not started here; that waits for the
// launch command. A failure at the directory or the store returns early, and the destructor still
// removes whatever directory was made.
bool Session::setUp() {
    tempDir_ = makeTempDir();
    if (tempDir_.empty()) {
        std::fprintf(stderr, "%s: cannot make a temporary directory\n", options_.program.c_str());
        return false;
    }
    // The store sits apart from the writable directory so that `files` shows only the game's files.
    writableDir_ = tempDir_ + "/writable";
    eng::FileUtils::instance().setWritablePath(writableDir_);
    // A store named with --store lies outside the temporary directory and so outlives the session;
    // the default one is deleted with it. The parent folder is created first in both cases.
    const std::string store = options_.store.empty() ? tempDir_ + "/store/UserDefault.sqlite" : options_.store;
    eng::FileUtils::createDirectories(fs::path(store).parent_path().string());
    // A store the run cannot keep would make every `dump store` a report of memory alone.
    eng::UserDefault& settings = eng::UserDefault::instance();
    if (!settings.open(store)) {
        // A refusal text from the store is the full message. Without one, only the path can be
        // named here.
        if (!settings.refusal().empty())
            std::fprintf(stderr, "%s: %s\n", options_.program.c_str(), printable(settings.refusal(), 512).c_str());
        else
            std::fprintf(stderr, "%s: cannot open the store %s (the reason is above)\n", options_.program.c_str(),
                         printable(store, 256).c_str());
        return false;
    }
    // A damaged store does not stop the run: the open succeeded, so this is a warning, and the
    // wording depends on whether any settings were salvaged.
    if (!settings.movedAsidePath().empty())
        std::fprintf(stderr, "%s: the store %s was damaged: moved to %s, starting on %s\n",
                     options_.program.c_str(), printable(store, 256).c_str(), printable(settings.movedAsidePath(), 256).c_str(),
                     settings.salvagedCount() == 0
                         ? "an empty store"
                         : ("a new store with the " + std::to_string(settings.salvagedCount()) + " settings it still gave")
                               .c_str());

    clock_ = std::make_unique<eng::ManualClock>(std::int64_t(options_.clock));
    random_ = std::make_unique<eng::SeededRandom>(options_.seed);
    device_ = std::make_unique<eng::DeviceInfo>();
    device_->setLanguageCode(options_.lang);
    // The platform gets plain pointers while the session keeps ownership. Whoever replaces one of
    // these objects must set its pointer again, as the seed command does.
    eng::platform().clock = clock_.get();
    eng::platform().random = random_.get();
    eng::platform().device = device_.get();

    audio_ = std::make_unique<eng::RecordingAudioBackend>();
    eng::AudioEngine::instance().setBackend(audio_.get());

    // The sizes passed are the ones already in options_, but render_ is still null, so setWindow
    // does not return early and makes the first renderer.
    setWindow(options_.width, options_.height);

    host_ = options_.noJvm ? makeDirectHost() : makeJvmHost(kelpoLibraryPath());
    // The hook uses host_ unchecked, so it is installed after the host has been made.
    eng::Director::instance().setTickStartHook([this] { host_->deliverQueued(); });
    return true;
}

void Session::emit(const std::string& json) {
    // The steps stop at the first failure, and flushing after each line makes a refused write show
    // up at the line that caused it. errno is read straight afterwards for the message.
    // outputLost_ limits the message to one and later makes finish return false.
    const bool written = std::fputs(json.c_str(), out_) >= 0 && std::fputc('\n', out_) != EOF && std::fflush(out_) == 0;
    if (!written && !outputLost_) {
        std::fprintf(stderr, "%s: cannot write to standard output: %s\n", options_.program.c_str(), std::strerror(errno));
        outputLost_ = true;
    }
}

// Both the output and the store are checked, even when the output has already failed, so one run
// can report both losses.
bool Session::finish() {
    bool kept = !outputLost_ && std::fflush(out_) == 0 && !std::ferror(out_);
    if (!kept && !outputLost_)
        std::fprintf(stderr, "%s: cannot write to standard output: %s\n", options_.program.c_str(), std::strerror(errno));
    eng::UserDefault& store = eng::UserDefault::instance();
    // The order matters: a closed or read-only store is not flushed, and pendingCount is read
    // after flush has tried to write. A failed flush with nothing left pending does not count as a
    // loss.
    if (store.isOpen() && !store.isReadOnly() && !store.flush() && store.pendingCount() > 0) {
        std::fprintf(stderr, "%s: %zu changes of this run did not reach the store %s (the reason is above)\n",
                     options_.program.c_str(), store.pendingCount(), printable(store.path(), 256).c_str());
        kept = false;
    }
    return kept;
}

bool Session::fail(const Command& c, const std::string& message) {
    std::fprintf(stderr, "%s: line %d: %s\n", options_.program.c_str(), c.line, message.c_str());
    return false;
}

// -- Time -------------------------------------------------------------------------------------------

void Session::tick(bool drawn) {
    // The clock moves on each tick, even before launch and in the background, when the main loop
    // stands still. A wait in the background therefore lets time pass for the game without running
    // it.
    clock_->advance(kFrame);
    if (launched_ && !background_) eng::Director::instance().mainLoop(kFrame, drawn);
}

// Only the last tick of a command is drawn: nothing between two commands can look at a picture,
// and drawing changes no state, so a screenshot shows the frame it would show if every tick were
// drawn, at a fraction of the cost of rasterising in software. (A run of ticks cut short by a
// signal ends the program, which takes no screenshot.)
void Session::ticks(long long count) {
    // With a count of 3 the drawn flags are false, false, true. A count of zero or less does
    // nothing, and a stop signal is looked for before each tick.
    for (long long i = 0; i < count && !stopSignal(); ++i) tick(i + 1 == count);
}

// -- Input ------------------------------------------------------------------------------------------

void Session::touch(int phase, float x, float y) {
    eng::TouchDispatcher& touches = *eng::Director::instance().getTouchDispatcher();
    switch (phase) {
    case kDown: touches.touchBegan({x, y}); break;
    case kMove: touches.touchMoved({x, y}); break;
    default: touches.touchEnded({x, y}); break;
    }
}

void Session::swipe(const Command& c) {
    const double x1 = c.numbers[0], y1 = c.numbers[1], x2 = c.numbers[2], y2 = c.numbers[3];
    // At 60 ticks a second, 0.5 seconds gives 30 steps. The minimum of 1 keeps a swipe of zero
    // seconds from dividing by zero below and still gives it one move.
    const long long steps = std::max(1LL, std::llround(c.numbers[4] * 60));
    touch(kDown, float(x1), float(y1));
    for (long long i = 1; i <= steps; ++i) {
        tick(i == steps);
        const double t = double(i) / double(steps);
        // Each position is computed from the start point, so rounding does not add up over the
        // steps. Going from x 100 to 400 in 30 steps, step 15 has t = 0.5 and x = 250; the last
        // step has t = 1 and lands on the end point, where the finger is then lifted.
        touch(kMove, float(x1 + (x2 - x1) * t), float(y1 + (y2 - y1) * t));
    }
    touch(kUp, float(x2), float(y2));
}

// Finds the node by tag, then sends an ordinary touch at its middle. The node is never called
// directly: the dispatcher decides who receives the touch, as it does for a tap at coordinates. No
// tick runs between down and up.
bool Session::tapTag(const Command& c) {
    const int tag = int(c.numbers[0]);
    const eng::Node* node = findByTag(topLayerOf(eng::Director::instance().getRunningScene()), tag);
    if (!node) return fail(c, "no node with tag " + std::to_string(tag) + " under the top layer");
    const eng::Size size = node->getContentSize();
    // The centre is given in the node's own space, so a 100 by 40 node gives (50, 20). The
    // conversion then takes the position of the node and its parents into account.
    const eng::Vec2 centre = node->convertToWorldSpace({size.width / 2, size.height / 2});
    touch(kDown, centre.x, centre.y);
    touch(kUp, centre.x, centre.y);
    return true;
}

// -- Game and store ---------------------------------------------------------------------------------

void Session::useBalanceTables(const kelpo::BalanceTables& tables) {
    // A copy is kept, so the caller's tables may go away before launch. Launch reads it once, so a
    // later call has no effect on a running game.
    balance_ = std::make_unique<kelpo::BalanceTables>(tables);
}

bool Session::launch(const Command& c) {
    if (launched_) return fail(c, "launch: the game is already running");
    std::string error;
    // A host that fails to start leaves launched_ false, so a later launch command may try again.
    if (!host_->start(error)) return fail(c, "launch: " + error);
    if (balance_) kelpo::nativeInit(options_.width, options_.height, *balance_);
    else kelpo_native_init(options_.width, options_.height);
    // The flag must be set before the tick, because tick skips the main loop until the game is
    // launched. That first tick belongs to the launch command, so the clock is already one frame
    // on when the next command runs.
    launched_ = true;
    tick();
    return true;
}

void Session::set(const Command& c) {
    eng::UserDefault& store = eng::UserDefault::instance();
    const std::string& key = c.words[0];
    switch (c.valueType) {
    // The type written comes from the script's command, not from what the key held before. The
    // number always arrives as a double and is narrowed here.
    case ValueType::Int: store.setIntegerForKey(key, int(c.numbers[0])); break;
    case ValueType::Float: store.setFloatForKey(key, float(c.numbers[0])); break;
    case ValueType::Double: store.setDoubleForKey(key, c.numbers[0]); break;
    }
    // The result is not examined here; finish flushes again and reports the changes still pending
    // by then.
    store.flush();
}

// Before launch only (the game reads the window size once): the renderer is made again.
void Session::setWindow(int width, int height) {
    // An unchanged size keeps the current renderer. The test on render_ lets the first call from
    // setUp through.
    if (render_ && width == options_.width && height == options_.height) return;
    // launch passes these fields to the game, so they must follow the window.
    options_.width = width;
    options_.height = height;
    // The director and the texture cache hold pointers into the backend, so both are cleared
    // before it is destroyed and set again once the new one exists.
    eng::Director::instance().setRenderer(nullptr);
    eng::TextureCache::instance().setSource(nullptr);
    // Assigning alone would build the new backend while the old one was still alive; the reset
    // makes sure the old one is gone first.
    render_.reset();
    render_ = makeRenderBackend(options_.render, eng::Size(float(width), float(height)));
    eng::TextureCache::instance().setSource(&render_->textures());
    eng::Director::instance().setRenderer(&render_->renderer());
}

// -- Observations -----------------------------------------------------------------------------------

void Session::dumpStore(const Command& c) {
    JsonWriter w;
    w.beginObject().key("store").beginObject();
    // The optional word narrows the dump to a key prefix.
    for (const eng::StoreEntry& e : eng::UserDefault::instance().keys(c.words.empty() ? "" : c.words[0])) {
        w.key(e.key).beginObject().key("type").value(eng::storeTypeName(e.type)).key("value");
        switch (e.type) {
        // The entry holds its number in one field whatever its type, so the cast picks the JSON
        // form that matches the stored type.
        case eng::StoreType::Int: w.value((long long)e.value); break;
        case eng::StoreType::Float: w.value(float(e.value)); break;
        case eng::StoreType::Double: w.value(e.value); break;
        }
        w.endObject();
    }
    w.endObject().endObject();
    emit(w.str());
}

void Session::dumpTree() {
    JsonWriter w;
    w.beginObject().key("tree");
    writeNode(w, eng::Director::instance().getRunningScene());
    w.endObject();
    emit(w.str());
}

// The search starts at the top layer, as in tapTag, while dumpTree writes from the running scene.
// A missing tag is not a failure here: the node is written as null, so a script can check that
// something is absent.
void Session::dumpNode(const Command& c) {
    JsonWriter w;
    w.beginObject().key("node");
    writeNode(w, findByTag(topLayerOf(eng::Director::instance().getRunningScene()), int(c.numbers[0])), c.words);
    w.endObject();
    emit(w.str());
}

void Session::dumpCalls() {
    JsonWriter w;
    // The host hands over its calls as finished JSON, so they go in raw; writing them as a value
    // would quote them as one string.
    w.beginObject().key("calls").raw(host_->takeCalls()).endObject();
    emit(w.str());
}

// Every call since the last dump is taken, those the filter leaves out too, so that each dump
// speaks of the same stretch of the run whatever the filter of the one before.
void Session::dumpSounds(const Command& c) {
    namespace kind = eng::sound_kind;
    JsonWriter w;
    w.beginObject().key("sounds").beginArray();
    for (const eng::SoundCall& s : audio_->takeCalls()) {
        if (!session_io::soundKept(c.words, s.kind, s.file)) continue;
        w.beginObject().key("kind").value(s.kind);
        // The optional keys appear just where they mean something: a file when the call names one,
        // loop for music, and volume for the two volume calls.
        if (!s.file.empty()) w.key("file").value(s.file);
        if (s.kind == kind::kMusic) w.key("loop").value(s.loop);
        if (s.kind == kind::kEffectsVolume || s.kind == kind::kMusicVolume) w.key("volume").value(s.volume);
        w.endObject();
    }
    w.endArray().endObject();
    emit(w.str());
}

void Session::scene() {
    JsonWriter w;
    w.beginObject().key("scene").value(runningSceneName()).endObject();
    emit(w.str());
}

// With the null renderer (`--render none`, or no offscreen renderer to be had) there are no
// pixels: saved is false and the run goes on. A frame that cannot be written where the script
// asked is a failed command.
bool Session::screenshot(const Command& c) {
    const std::string& file = c.words[0];
    const bool pixels = render_->hasPixels();
    // The null renderer is never asked to save, because the test on pixels comes first.
    const bool saved = pixels && render_->renderer().saveFramePng(file);
    JsonWriter w;
    w.beginObject().key("screenshot").value(file).key("saved").value(saved).endObject();
    // The JSON line is written before the outcome is judged, so a failed screenshot also leaves
    // its line with saved false on the output.
    emit(w.str());
    if (saved) return true;
    if (!pixels) {
        std::fprintf(stderr, "%s: line %d: no screenshot: the %s renderer has no pixels\n", options_.program.c_str(), c.line, render_->name());
        return true;
    }
    return fail(c, "screenshot: cannot write " + printable(file, 256) + " (" + writeProblem(file) + ")");
}

void Session::files() {
    std::vector<std::string> names;
    std::error_code ec;
    // Lists the top level only, by name, without going into subfolders. A directory that cannot be
    // opened gives an empty list instead of an exception.
    for (const auto& entry : fs::directory_iterator(writableDir_, ec)) names.push_back(entry.path().filename().string());
    // Directory order is unspecified, so sorting keeps the output the same from run to run.
    std::sort(names.begin(), names.end());
    JsonWriter w;
    w.beginObject().key("files").beginArray();
    for (const std::string& n : names) w.value(n);
    w.endArray().endObject();
    emit(w.str());
}

// -- Dispatch ---------------------------------------------------------------------------------------

bool Session::run(const Command& c) {
    eng::Director& director = eng::Director::instance();
    switch (c.op) {
    case Op::Set: set(c); break;
    case Op::Launch: return launch(c);
    case Op::Frames: ticks((long long)c.numbers[0]); break;
    // Seconds are rounded to the nearest tick: 0.5 becomes 30 ticks, 0.02 becomes 1, and 0.008
    // (0.48 of a tick) becomes none.
    case Op::Wait: ticks(std::llround(c.numbers[0] * 60)); break;
    // Clock and advance move the time without running a tick, so the game sees the jump at its
    // next one.
    case Op::Clock: clock_->set(std::int64_t(c.numbers[0])); break;
    case Op::Advance: clock_->advance(c.numbers[0]); break;
    case Op::Down: touch(kDown, float(c.numbers[0]), float(c.numbers[1])); break;
    case Op::Move: touch(kMove, float(c.numbers[0]), float(c.numbers[1])); break;
    case Op::Up: touch(kUp, float(c.numbers[0]), float(c.numbers[1])); break;
    case Op::Cancel: director.getTouchDispatcher()->touchCancelled(); break;
    case Op::Tap:
        touch(kDown, float(c.numbers[0]), float(c.numbers[1]));
        touch(kUp, float(c.numbers[0]), float(c.numbers[1]));
        break;
    case Op::Swipe: swipe(c); break;
    case Op::TapTag: return tapTag(c);
    case Op::Back: director.getKeypadDispatcher()->dispatchBack(); break;
    case Op::Background:
        // The application may not exist yet, but the flag is set regardless, and from then on
        // ticks leave the main loop alone until the foreground command.
        if (eng::Application* app = eng::Application::instance()) app->applicationDidEnterBackground();
        background_ = true;
        break;
    case Op::Foreground:
        background_ = false;
        if (eng::Application* app = eng::Application::instance()) app->applicationWillEnterForeground();
        break;
    case Op::Host: {
        std::vector<int> args;
        for (double n : c.numbers) args.push_back(int(n));
        // The callback is only queued here. The tick hook delivers it, so a script needs a tick of
        // the running game before it can see the effect.
        host_->queueCallback(c.words[0], args);
        break;
    }
    case Op::Answer: host_->setAnswer(c.words[0], int(c.numbers[0])); break;
    case Op::DumpStore: dumpStore(c); break;
    case Op::DumpTree: dumpTree(); break;
    case Op::DumpNode: dumpNode(c); break;
    case Op::DumpCalls: dumpCalls(); break;
    case Op::DumpSounds: dumpSounds(c); break;
    case Op::Scene: scene(); break;
    case Op::Screenshot: return screenshot(c);
    case Op::Files: files(); break;
    case Op::Seed:
        options_.seed = std::uint32_t(c.numbers[0]);
        // Assigning destroys the old generator, so the platform's pointer must be moved to the new
        // one before the game draws another number. The sequence starts afresh from the given
        // seed.
        random_ = std::make_unique<eng::SeededRandom>(options_.seed);
        eng::platform().random = random_.get();
        break;
    case Op::Lang:
        options_.lang = c.words[0];
        device_->setLanguageCode(options_.lang);
        break;
    case Op::Window: setWindow(int(c.numbers[0]), int(c.numbers[1])); break;
    case Op::PushBook: KelpoZukan::pushOverRunningScene(); break;
    }
    return true;
}

}  // namespace drive
