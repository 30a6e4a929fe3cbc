// The host reads the game's stored settings through the library's nativeGet* methods, from a
// thread of its own at any moment: it sees each flush whole, with its types, and the
// advertisement flag the title writes for it while an interstitial is open.
#include <gtest/gtest.h>
#include <jni.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/platform/JniHelper.h"
#include "engine/store/UserDefault.h"
#include "game/app/GameApp.h"
#include "game/app/jni_exports.h"
#include "game/title/Kelpo_Top.h"
#include "host/jvm/JavaHost.h"
#include "tests/jvm/host_environment.h"

namespace {

// The VM this program shares (tests/jvm/host_environment.h).
kelpo::JavaHost* host() { return jvmtest::HostEnvironment::host(); }

using kelpo::JavaHost;


// tombravel.nativeGetInt/Float/Double as the Java side calls them (through the VM's binding of
// the native methods), made on the calling thread.
struct HostReader {
    JNIEnv* env = eng::JniHelper::getEnv();
    jclass cls = env->FindClass("com/vantorel/tombravel/tombravel");
    jmethodID getInt = env->GetStaticMethodID(cls, "nativeGetInt", "(Ljava/lang/String;I)I");
    jmethodID getFloat = env->GetStaticMethodID(cls, "nativeGetFloat", "(Ljava/lang/String;F)F");
    jmethodID getDouble = env->GetStaticMethodID(cls, "nativeGetDouble", "(Ljava/lang/String;D)D");
    ~HostReader() { env->DeleteLocalRef(cls); }

    template <class R, class Call>
    R call(const char* key, Call&& callMethod) {
        jstring k = key ? env->NewStringUTF(key) : nullptr;
        R value = callMethod(k);
        if (env->ExceptionCheck()) {  // none is expected; cleared so that the next call may be made
            env->ExceptionClear();
            ADD_FAILURE() << "nativeGet* of " << (key ? key : "null") << " threw";
        }
        if (k) env->DeleteLocalRef(k);
        return value;
    }
    int readInt(const char* key, int fallback) {
        return call<int>(key, [&](jstring k) { return env->CallStaticIntMethod(cls, getInt, k, fallback); });
    }
    float readFloat(const char* key, float fallback) {
        return call<float>(key, [&](jstring k) { return env->CallStaticFloatMethod(cls, getFloat, k, fallback); });
    }
    double readDouble(const char* key, double fallback) {
        return call<double>(key, [&](jstring k) { return env->CallStaticDoubleMethod(cls, getDouble, k, fallback); });
    }
};

// A reading made on a thread of the host's (attached to the VM on first use).
template <class F>
auto onHostThread(F&& read) {
    decltype(read(std::declval<HostReader&>())) result{};
    std::thread([&] {
        HostReader reader;
        result = read(reader);
    }).join();
    return result;
}

class HostReadsKeys : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(host(), nullptr);
        dir_ = std::filesystem::temp_directory_path() / ("kelpo_host_reads_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        ASSERT_TRUE(store().open((dir_ / "store.sqlite").string()));
    }
    void TearDown() override {
        eng::Director::instance().reset();
        store().close();
        std::filesystem::remove_all(dir_);
    }
    static eng::UserDefault& store() { return eng::UserDefault::instance(); }
    static void ticks(int n) {
        for (int i = 0; i < n; ++i) eng::Director::instance().mainLoop(1.0 / 60);
    }

    std::filesystem::path dir_;
};

TEST_F(HostReadsKeys, TheHostSeesEachFlushWithItsTypes) {
    store().setIntegerForKey("an_int", 7);
    store().setFloatForKey("a_float", 0.25f);
    store().setDoubleForKey("a_double", 1767225600.5);
    EXPECT_EQ(onHostThread([](HostReader& r) { return r.readInt("an_int", -1); }), -1) << "not flushed yet";
    store().flush();
    store().setIntegerForKey("an_int", 8);  // the next operation, not flushed
    const struct {
        const char* name;
        double (*read)(HostReader&);
        double expected;
    } cases[] = {
        {"int", [](HostReader& r) { return double(r.readInt("an_int", -1)); }, 7},
        {"float", [](HostReader& r) { return double(r.readFloat("a_float", -1)); }, 0.25},
        {"double", [](HostReader& r) { return r.readDouble("a_double", -1); }, 1767225600.5},
        {"int read as float", [](HostReader& r) { return double(r.readFloat("an_int", -2)); }, -2},
        {"float read as int", [](HostReader& r) { return double(r.readInt("a_float", -3)); }, -3},
        {"absent key", [](HostReader& r) { return double(r.readInt("no_such_key", 42)); }, 42},
        {"null key", [](HostReader& r) { return double(r.readInt(nullptr, 5)); }, 5},
        {"non-ASCII key", [](HostReader& r) { return double(r.readInt("設定", 6)); }, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(onHostThread(c.read), c.expected);
    }
    store().flush();
    EXPECT_EQ(onHostThread([](HostReader& r) { return r.readInt("an_int", -1); }), 8);
    store().close();
    EXPECT_EQ(onHostThread([](HostReader& r) { return r.readInt("an_int", -1); }), -1) << "no store open";
}

// The title writes NOW_ANDROI_POP_AD_FLG = 1 and flushes before it shows the interstitial on
// the way back from the aquarium, and 0 once the advertisement closed and the iris opened. A
// host thread reads it all along (under ThreadSanitizer this is the race check of the reads).
TEST_F(HostReadsKeys, TheAdvertisementFlagWhileTheInterstitialIsOpenAndAfterItClosed) {
    store().setIntegerForKey("only_one_start_flg", 1);
    store().setIntegerForKey("setting_lang_type", 2);
    store().setIntegerForKey("TUTORIAL_MODE_FLG", 0);
    store().setIntegerForKey("TUTORIAL_COMP_FLG", 1);
    store().flush();
    if (!pGameApp) kelpo_native_init(640, 1136);
    eng::Director& director = eng::Director::instance();
    director.reset();
    director.setTickStartHook([] { host()->deliverQueued(); });
    director.runWithScene(Kelpo_Top::scene());
    auto* top = dynamic_cast<Kelpo_Top*>(director.getRunningScene()->getChildren().back());
    ASSERT_NE(top, nullptr);

    ticks(60);
    EXPECT_EQ(onHostThread([](HostReader& r) { return r.readInt("NOW_ANDROI_POP_AD_FLG", -1); }), 0);

    // A host thread reads the flag all along; the game goes on at each step once that thread has
    // seen the step's value, so its reads overlap the game's writes (relaxed: no ordering that
    // would hide a race from ThreadSanitizer).
    std::atomic<bool> stop{false};
    std::atomic<int> lastSeen{-2};
    std::set<int> seen;  // the watcher's; read after it is joined
    std::thread watcher([&] {
        HostReader reader;
        while (!stop.load(std::memory_order_relaxed)) {
            const int v = reader.readInt("NOW_ANDROI_POP_AD_FLG", -1);
            seen.insert(v);
            lastSeen.store(v, std::memory_order_relaxed);
        }
    });
    auto watcherSees = [&](int value) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (lastSeen.load(std::memory_order_relaxed) != value && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        return lastSeen.load(std::memory_order_relaxed) == value;
    };
    EXPECT_TRUE(watcherSees(0));
    top->PushPlay();
    ticks(30);
    ASSERT_EQ(director.sceneCount(), 2u);
    host()->takeCalls();
    eng::NotificationCenter::instance().postNotification("Game_End");
    director.popScene();
    ticks(1);
    const std::vector<kelpo::HostCall> calls = host()->takeCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().method, "showInstAdfuriJni");
    EXPECT_EQ(onHostThread([](HostReader& r) { return r.readInt("NOW_ANDROI_POP_AD_FLG", -1); }), 1) << "open";
    EXPECT_TRUE(watcherSees(1));
    ticks(60);
    EXPECT_EQ(onHostThread([](HostReader& r) { return r.readInt("NOW_ANDROI_POP_AD_FLG", -1); }), 1) << "still open";

    ASSERT_TRUE(host()->queueNative("AdfuriPopClosed"));
    ticks(1);
    ticks(30);  // the 0.36 s iris
    EXPECT_EQ(top->getPlayStartFlag(), 0);
    EXPECT_EQ(onHostThread([](HostReader& r) { return r.readInt("NOW_ANDROI_POP_AD_FLG", -1); }), 0) << "closed";
    EXPECT_TRUE(watcherSees(0));
    stop = true;
    watcher.join();
    EXPECT_EQ(seen, (std::set<int>{0, 1})) << "only values a flush left";
}

}  // namespace
