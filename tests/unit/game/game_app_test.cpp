/*
 * Checks how the host's calls reach the game: the start-up call, the JNI exports and the lifecycle
 * steps are run against a live director, and the tests watch which scene handler answers. Nearly
 * all cases follow one path: put a scene on top, record the debug lines of the scenes, make the
 * call, and compare the lines in exact order. Calls made from a second thread must leave the
 * record empty until the next tick of the main loop. The app object and the director are shared by
 * all tests in the process, so each test brings up its own scene and the director is reset
 * afterwards. The last test needs a real store file and therefore uses the store fixture instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/backends/null/NullTextureSource.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scene.h"
#include "engine/nodes/LayerColor.h"
#include "engine/platform/JniHelper.h"
#include "engine/platform/Log.h"
#include "engine/resources/TextureCache.h"
#include "game/app/GameApp.h"
#include "game/app/jni_exports.h"
#include "game/app/routing.h"
#include "game/book/KelpoZukan.h"
#include "game/play/KelpoPlay.h"
#include "game/title/Kelpo_Top.h"
#include "store_file.h"
#include "store_fixture.h"

namespace {

using kelpo::TopLayer;

// Collects the debug lines of the three scenes so tests can see which handler ran.
class SceneTrace {
public:
    // The level has to be Debug, because the handlers announce themselves with debug lines. The
    // hook holds a pointer to this object, so the trace must stay in place while it is installed;
    // lines with other tags are dropped.
    SceneTrace() {
        eng::setLogLevel(eng::LogLevel::Debug);
        eng::setLogHook([this](eng::LogLevel, const char* tag, const std::string& message) {
            const std::string t = tag;
            if (t == "Kelpo_Top" || t == "KelpoPlay" || t == "KelpoZukan") lines.push_back(t + " " + message);
        });
    }
    // The hook goes first, so nothing can write into the lines once they are destroyed. The level
    // is put to Warn, whatever it was before the trace.
    ~SceneTrace() {
        eng::clearLogHook();
        eng::setLogLevel(eng::LogLevel::Warn);
    }
    // Each entry is the tag, a space and the message, in order of arrival, for example "KelpoPlay
    // Adfpop_close2".
    std::vector<std::string> lines;
};

class GameAppTest : public ::testing::Test {
protected:
    // Resetting the director drops the scenes but leaves pGameApp set, so the app object outlives
    // the test that created it.
    void TearDown() override { eng::Director::instance().reset(); }
    // Makes sure the one GameApp exists, with the title running.
    static void ensureLaunched() {
        // With an app already there this does nothing, not even run a scene. A second init would
        // take the return-to-foreground path instead of launching.
        if (!pGameApp) kelpo_native_init(640, 1136);
    }
};

TEST_F(GameAppTest, TopLayerIsTheRunningScenesLastChildByType) {
    struct Case {
        const char* name;
        // A maker rather than a finished scene, so each scene is built only when its turn comes,
        // after the director was reset for the one before.
        eng::Scene* (*make)();
        TopLayer expected;
    };
    const Case cases[] = {
        {"title", [] { return Kelpo_Top::scene(); }, TopLayer::Title},
        {"play", [] { return KelpoPlay::scene(); }, TopLayer::Play},
        {"book", [] { return KelpoZukan::scene(); }, TopLayer::Book},
        {"empty", [] { return new eng::Scene(); }, TopLayer::None},
        {"other layer on top",
         [] {
             eng::Scene* s = KelpoPlay::scene();
             // The play layer is still in this scene, but no longer as its last child, so the
             // answer must be None and not Play.
             s->addChild(new eng::LayerColor({0, 0, 0, 255}));
             return s;
         },
         TopLayer::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Scene* scene = c.make();
        // Classified before the director has run it: the answer depends on the scene's children
        // alone. Running and resetting afterwards hands the scene to the director, which then
        // disposes of it.
        EXPECT_EQ(kelpo::classifyTopLayer(scene), c.expected);
        eng::Director::instance().runWithScene(scene);
        eng::Director::instance().mainLoop(1.0 / 60);
        eng::Director::instance().reset();
    }
    EXPECT_EQ(kelpo::classifyTopLayer(nullptr), TopLayer::None);
}

TEST_F(GameAppTest, NoSceneOfOursIsOnTopDuringATransition) {
    eng::Director& director = eng::Director::instance();
    director.runWithScene(Kelpo_Top::scene());
    director.mainLoop(1.0 / 60);
    director.pushScene(KelpoPlay::scene());
    ASSERT_TRUE(director.isInTransition());
    // While the transition runs, the running scene is neither the title nor the play scene, so a
    // host call arriving now would find no layer to go to.
    EXPECT_EQ(kelpo::classifyTopLayer(director.getRunningScene()), TopLayer::None);
    // The limit of 30 ticks, half a second, turns a transition that does not end into a failed
    // check below instead of an endless loop.
    for (int i = 0; i < 30 && director.isInTransition(); ++i) director.mainLoop(1.0 / 60);
    EXPECT_FALSE(director.isInTransition());
    EXPECT_EQ(kelpo::classifyTopLayer(director.getRunningScene()), TopLayer::Play);
}

TEST_F(GameAppTest, SecondNativeInitKeepsTheAppAndScenesAndPostsForeground) {
    ensureLaunched();
    GameApp* app = pGameApp;
    ASSERT_NE(app, nullptr);
    eng::Director::instance().runWithScene(Kelpo_Top::scene());
    eng::Scene* running = eng::Director::instance().getRunningScene();
    // The textures are made again before the scenes hear of it.
    struct CountingSource : eng::NullTextureSource {
        int reloads = 0;
        void reloadTextures() override { ++reloads; }
    } source;
    eng::TextureCache::instance().setSource(&source);
    // The reload count is copied at the moment of the notification, which is what proves the
    // order: a value of 1 means the textures had been reloaded by then, 0 would mean too late, and
    // -1 that nothing was posted.
    int posted = 0, reloadsWhenPosted = -1;
    eng::NotificationCenter::instance().addObserver(this, "event_come_to_foreground", [&] {
        ++posted;
        reloadsWhenPosted = source.reloads;
    });
    kelpo_native_init(640, 1136);
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(reloadsWhenPosted, 1);
    // From another thread (a renderer thread that is not the engine's) it waits for the next tick.
    std::thread([] { kelpo_native_init(640, 1136); }).join();
    // The thread has finished, yet the count is still 1: its init was only queued. The tick below
    // runs it and brings both counts to 2.
    EXPECT_EQ(posted, 1);
    eng::Director::instance().mainLoop(1.0 / 60);
    // The observer refers to local variables and the cache points at the local source, so both
    // must be detached before this function returns.
    eng::NotificationCenter::instance().removeAllObservers(this);
    eng::TextureCache::instance().setSource(nullptr);
    EXPECT_EQ(pGameApp, app);
    EXPECT_EQ(eng::Director::instance().getRunningScene(), running);
    EXPECT_EQ(posted, 2);
    EXPECT_EQ(reloadsWhenPosted, 2);
}

TEST_F(GameAppTest, LibraryLoadHandsTheVmToTheEngineAndAsksForJni14) {
    // Kept so that the real value can be put back at the end; the fake VM lives on this test's
    // stack.
    JavaVM* before = eng::JniHelper::getJavaVM();
    // A VM that gives no thread an environment: the classes the load looks up are then skipped.
    JNIInvokeInterface_ functions{};
    // Reporting the thread as detached makes the caller try to attach it, and the attach function
    // below fails too, so no environment can be had either way.
    functions.GetEnv = [](JavaVM*, void** env, jint) -> jint {
        *env = nullptr;
        return JNI_EDETACHED;
    };
    functions.AttachCurrentThread = [](JavaVM*, void**, void*) -> jint { return JNI_ERR; };
    JavaVM fake{&functions};
    JavaVM* vm = &fake;
    // 65540 is 0x00010004, the JNI form of version 1.4: 1 * 65536 + 4.
    EXPECT_EQ(JNI_OnLoad(vm, nullptr), 65540);
    EXPECT_EQ(eng::JniHelper::getJavaVM(), vm);
    eng::JniHelper::setJavaVM(before);
}

TEST_F(GameAppTest, LaunchRunsTheTitleAtSixtyFramesASecond) {
    eng::Director::instance().reset();
    ensureLaunched();
    // Called directly because the app may be left from an earlier test, in which case
    // ensureLaunched runs nothing after the reset.
    pGameApp->applicationDidFinishLaunching();
    EXPECT_EQ(kelpo::classifyTopLayer(eng::Director::instance().getRunningScene()), TopLayer::Title);
    EXPECT_DOUBLE_EQ(eng::Director::instance().getAnimationInterval(), 1.0 / 60);
}

// Each export reaches the handler of the scene on top, and only that one.
TEST_F(GameAppTest, CallbacksReachTheHandlerOfTheSceneOnTop) {
    ensureLaunched();
    struct Case {
        const char* name;
        eng::Scene* (*make)();
        void (*callback)();
        // The full list of lines the call may cause. An empty list means that no handler of the
        // three scenes may report anything.
        std::vector<std::string> expected;
    };
    auto alert11 = [] { Java_com_vantorel_tombravel_tombravel_AndAlertClosed(nullptr, nullptr, 11, 1); };
    auto alert9 = [] { Java_com_vantorel_tombravel_tombravel_AndAlertClosed(nullptr, nullptr, 9, 2); };
    // The argument is a flag: 1 leads to the handler for a missing app, 0 to the one that follows
    // a tweet.
    auto tweet1 = [] { Java_com_vantorel_tombravel_tombravel_AndTwitterNotInstall(nullptr, nullptr, 1); };
    auto tweet0 = [] { Java_com_vantorel_tombravel_tombravel_AndTwitterNotInstall(nullptr, nullptr, 0); };
    auto adClosed = [] { Java_com_vantorel_tombravel_tombravel_AdfuriPopClosed(nullptr, nullptr); };
    auto exitCancel = [] { Java_com_vantorel_tombravel_tombravel_AdfuriPopClosedEXITCancel(nullptr, nullptr); };
    auto systemExit = [] { Java_com_vantorel_tombravel_tombravel_AndroidSystemExitSoundStop(nullptr, nullptr); };
    auto aid = [] { Java_com_vantorel_tombravel_tombravel_AndroidAidOnPush(nullptr, nullptr); };
    auto title = [] { return Kelpo_Top::scene(); };
    auto play = [] { return KelpoPlay::scene(); };
    auto book = [] { return KelpoZukan::scene(); };
    const Case cases[] = {
        {"tag 11, title", title, alert11, {"Kelpo_Top RCV_Alert_BTN_TOP tag=11 btn=1"}},
        {"tag 11, play", play, alert11, {}},
        {"tag 9, play", play, alert9, {"KelpoPlay RCV_Alert_BTN tag=9 btn=2"}},
        {"tag 9, book", book, alert9, {"KelpoZukan RCV_Alert_BTN tag=9 btn=2"}},
        {"tag 9, title", title, alert9, {}},
        {"tweet app missing", play, tweet1, {"KelpoPlay Android_Twitter_Not_Alert"}},
        {"tweet handed over", play, tweet0, {"KelpoPlay Android_After_tweet"}},
        {"tweet answer, book", book, tweet0, {}},
        {"ad closed, title", title, adClosed, {"Kelpo_Top Adfpop_close"}},
        {"ad closed, play", play, adClosed, {"KelpoPlay Adfpop_close2"}},
        {"ad closed, book", book, adClosed, {"KelpoZukan Adfpop_close3"}},
        {"exit cancelled", play, exitCancel, {}},
        {"system exit, play", play, systemExit, {"KelpoPlay DeleteAllCharactor", "KelpoPlay STOP_TOTAL_TIMER"}},
        {"system exit, book", book, systemExit, {}},
        {"aid exit, play", play, aid, {"KelpoPlay DeleteAllCharactor", "KelpoPlay STOP_TOTAL_TIMER"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Director::instance().runWithScene(c.make());
        // Created after the scene is running, so lines logged while the scene is built and entered
        // do not count.
        SceneTrace trace;
        c.callback();
        EXPECT_EQ(trace.lines, c.expected);
        eng::Director::instance().reset();
    }
    // From another thread (a host that breaks its contract) the same callback waits for the
    // engine's next tick and then reaches the same handler; the breach is reported once.
    int breaches = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ", from another thread");
        eng::Director::instance().runWithScene(c.make());
        SceneTrace trace;
        // Replaces the hook the trace has just installed, since that one ignores the "jni" tag. It
        // goes on filling the trace's lines, and the trace's destructor removes it as well.
        eng::setLogHook([&](eng::LogLevel, const char* tag, const std::string& message) {
            const std::string t = tag;
            if (t == "jni" && message.find("thread other than the engine's") != std::string::npos) ++breaches;
            if (t == "Kelpo_Top" || t == "KelpoPlay" || t == "KelpoZukan") trace.lines.push_back(t + " " + message);
        });
        std::thread(c.callback).join();
        // The join above means the call has returned, so an empty list shows that it was put off
        // and not merely slow.
        EXPECT_TRUE(trace.lines.empty()) << "ran on the calling thread";
        eng::Director::instance().mainLoop(1.0 / 60);
        EXPECT_EQ(trace.lines, c.expected);
        eng::Director::instance().reset();
    }
    // All 15 cases call from a foreign thread, but the report comes once in total, not once per
    // call.
    EXPECT_EQ(breaches, 1);
}

// Calls from another thread run in the order they came, at the start of the next tick, before
// anything of the tick itself.
TEST_F(GameAppTest, CallbacksFromAnotherThreadRunInTheirOrderAtTheNextTick) {
    ensureLaunched();
    eng::Director::instance().runWithScene(KelpoPlay::scene());
    SceneTrace trace;
    std::thread([] {
        Java_com_vantorel_tombravel_tombravel_AndAlertClosed(nullptr, nullptr, 1, 2);
        Java_com_vantorel_tombravel_tombravel_AndTwitterNotInstall(nullptr, nullptr, 1);
        Java_com_vantorel_tombravel_tombravel_AdfuriPopClosed(nullptr, nullptr);
    }).join();
    // Queued after the join, so the three calls were there first. Its line marks where the tick's
    // ordinary tasks begin.
    eng::Director::instance().queueTask([&] { trace.lines.push_back("task of the tick"); });
    eng::Director::instance().mainLoop(1.0 / 60);
    // Guards the begin() + 4 below. The tick may log further lines of its own, so only the first
    // four are compared.
    ASSERT_GE(trace.lines.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(trace.lines.begin(), trace.lines.begin() + 4),
              (std::vector<std::string>{"KelpoPlay RCV_Alert_BTN tag=1 btn=2", "KelpoPlay Android_Twitter_Not_Alert",
                                        "KelpoPlay Adfpop_close2", "task of the tick"}));
}

TEST_F(GameAppTest, LifecycleStepsFollowTheSceneOnTop) {
    ensureLaunched();
    eng::Director::instance().runWithScene(KelpoPlay::scene());
    {
        // The braces end this trace before the next one starts; if they overlapped, the older
        // destructor would clear the newer hook.
        SceneTrace trace;
        pGameApp->applicationDidEnterBackground();
        EXPECT_FALSE(eng::Director::instance().isAnimating());
        EXPECT_EQ(trace.lines, (std::vector<std::string>{"KelpoPlay DeleteAllCharactor", "KelpoPlay STOP_TOTAL_TIMER",
                                                         "KelpoPlay Android_LEVELUP_OR_CONG_SCENE_TOP_CHG"}));
    }
    {
        SceneTrace trace;
        pGameApp->applicationWillEnterForeground();
        EXPECT_TRUE(eng::Director::instance().isAnimating());
        EXPECT_EQ(trace.lines,
                  (std::vector<std::string>{"KelpoPlay KelpoEnterForeground", "KelpoPlay START_TOTAL_TIMER",
                                            "KelpoPlay TWITTER_PRESENT_RENEW_FORM_BG",
                                            "KelpoPlay Android_Check_Already_Review", "KelpoPlay BGMStart"}));
    }
    // The same step with the book on top must reach the book's handler alone, with none of the
    // play scene's five calls.
    eng::Director::instance().reset();
    eng::Director::instance().runWithScene(KelpoZukan::scene());
    SceneTrace trace;
    pGameApp->applicationWillEnterForeground();
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"KelpoZukan BGMStartZukanForeGroundAndroid"}));
}

// In the background the app may be ended with no warning: the store file alone then holds every
// flush, so a file copied or moved without its -wal loses nothing.
class GameAppStoreTest : public testsupport::StoreTest {};

TEST_F(GameAppStoreTest, GoingToTheBackgroundPutsEveryFlushIntoTheFileItself) {
    // This fixture does not derive from GameAppTest, so the check for an existing app is repeated
    // here.
    if (!pGameApp) kelpo_native_init(640, 1136);
    store().setIntegerForKey("SYS_CTRL_NOW_MY_POINT", 523);
    ASSERT_TRUE(store().flush());
    const std::string file = store().path();
    pGameApp->applicationDidEnterBackground();
    pGameApp->applicationWillEnterForeground();
    // Size zero means that the write-ahead log has been moved into the main file and truncated.
    EXPECT_EQ(std::filesystem::file_size(file + "-wal"), 0u);
    const std::string copy = file + ".copy";
    // Only the main file is copied, so the value read back cannot come from the log. The fallback
    // of -1 tells a lost row from the stored 523.
    std::filesystem::copy_file(file, copy);
    kelpo::testing::StoredRows rows;
    EXPECT_EQ(kelpo::testing::readStoreFile(copy, rows), "");
    EXPECT_EQ(kelpo::testing::storedInt(rows, "SYS_CTRL_NOW_MY_POINT", -1), 523);
    eng::Director::instance().reset();
}

}  // namespace
