// The game's host bridge through the real Java host in an embedded VM: each call reaches the
// right class and method with its arguments in Java order, texts intact; failures of the host
// (a method that throws, a method or VM that is missing) skip the call and never poison the next
// one; every local reference is released; callbacks wait for the next tick.
//
// Runs twice: against the full host, and (suite OlderHost) against a host built without
// launchUrl and SearchYTIntent_GO, selected with KELPO_HOST_CLASSPATH.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <jni.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/JniHelper.h"
#include "engine/store/UserDefault.h"
#include "game/app/GameApp.h"
#include "game/book/KelpoZukan.h"
#include "game/play/KelpoPlay.h"
#include "game/title/Kelpo_Top.h"
#include "engine/platform/Log.h"
#include "game/app/jni_exports.h"
#include "game/bridge/GoogleAnalytics_IF.h"
#include "game/bridge/LocalNotification.h"
#include "game/bridge/NativeCodeAst.h"
#include "game/bridge/NetLauncher.h"
#include "host/jvm/JavaHost.h"
#include "tests/jvm/host_environment.h"

namespace {

// The VM this program shares (tests/jvm/host_environment.h).
kelpo::JavaHost* host() { return jvmtest::HostEnvironment::host(); }

using kelpo::HostCall;
using kelpo::JavaHost;
using NativeExt::GoogleAnalytics_IF;
using NativeExt::NetLauncher;
using Args = std::vector<std::optional<std::string>>;

// Slash-separated class names, the form FindClass takes. The expected HostCall values use the same
// strings, so they must equal the class names the host records.
constexpr const char* kActivity = "com/vantorel/tombravel/tombravel";
constexpr const char* kAst = "com/vantorel/tombravel/NativeCodeAst";


// Asks the VM itself whether the host has a static method of this name and signature. OlderHost
// uses the answer to tell which of the two hosts is on the class path.
bool hasActivityMethod(const char* name, const char* signature) {
    JNIEnv* env = eng::JniHelper::getEnv();
    jclass cls = env->FindClass(kActivity);
    jmethodID id = cls ? env->GetStaticMethodID(cls, name, signature) : nullptr;
    // A failed FindClass or GetStaticMethodID returns null and also leaves a Java error pending.
    // Clearing it here covers both lookups, so a plain false is all that remains.
    env->ExceptionClear();
    if (cls) env->DeleteLocalRef(cls);
    return id != nullptr;
}

// The host outlives the single test, so its recorded calls, answers and failure switches would
// carry over. SetUp and TearDown put back the ones these tests change.
class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(host(), nullptr);
        env_ = eng::JniHelper::getEnv();
        ASSERT_NE(env_, nullptr);
        // Taking the calls also empties the record, so the result is dropped here and each test
        // starts with nothing recorded.
        host()->takeCallsJson();
        // Answers stay set between tests; SearchGivesTheHostsAnswer ends with 42. A nonzero
        // default also lets other tests tell a real answer from the 0 of a skipped call.
        host()->setAnswer("SearchYTIntent_GO", 1);
    }
    void TearDown() override {
        // These are the switches a test may leave on, either because an ASSERT returned early or,
        // as in EveryLocalReferenceIsReleased, because it relies on this loop. A test that makes
        // another method fail must switch it off itself or add it here.
        for (const char* m : {"launchUrl", "SearchYTIntent_GO", "Android_ALERT_SEND_IFJni", "cancelLocalNotification"})
            host()->setFailing(m, false);
    }
    // Fails the test if a Java exception was left behind (and clears it for the next test).
    void expectNoPendingException() {
        EXPECT_FALSE(env_->ExceptionCheck()) << "a Java exception is pending";
        env_->ExceptionClear();
    }

    // Belongs to the thread that ran SetUp, since a JNIEnv is valid on one thread only. Code on a
    // worker thread has to ask JniHelper for its own.
    JNIEnv* env_ = nullptr;
};

// == Every call, as the host receives it ==========================================================

struct CallCase {
    // Used with SCOPED_TRACE, so a failure in the loop names the case it came from.
    const char* name;
    std::function<void()> call;
    // The one record the call must leave: class, method, then the arguments as text in Java order.
    HostCall expected;
};

// The table behind two tests: one compares each record, the other counts references over all the
// calls. Both count on each entry making exactly one host call, so an entry that makes none or two
// breaks them.
std::vector<CallCase> everyCall() {
    auto ast = [](const char* method) { return HostCall{kAst, method, {}}; };
    // Numbers are expected as decimal text and a Java null as nullopt. AndInfo's first argument
    // moves to the end: AndInfo(1, text, 86400, 1, 0) arrives as text, 86400, 1, 0, 1. In the bad
    // UTF-8 case, 0xff can never occur in UTF-8 and 0xc3 lacks its second byte, so each becomes
    // one U+FFFD, written EF BF BD.
    return {
        {"initAst", [] { AstExt::NativeCodeAst::initAst(); }, ast("initAstJni")},
        {"showAst", [] { AstExt::NativeCodeAst::showAst(); }, ast("showAstJni")},
        {"hideAst", [] { AstExt::NativeCodeAst::hideAst(); }, ast("hideAstJni")},
        {"showWallAst", [] { AstExt::NativeCodeAst::showWallAst(); }, ast("showWallAstJni")},
        {"showWallGameFeat", [] { AstExt::NativeCodeAst::showWallGameFeat(); }, ast("showWallGameFeatJni")},
        {"showInstAdfuri", [] { AstExt::NativeCodeAst::showInstAdfuri(); }, ast("showInstAdfuriJni")},
        {"showInstAdmob", [] { AstExt::NativeCodeAst::showInstAdmob(); }, ast("showInstAdmobJni")},
        {"dispAdfuri_btm", [] { AstExt::NativeCodeAst::dispAdfuri_btm(); }, ast("dispAdfuri_btmJni")},
        {"hideAdfuri_btm", [] { AstExt::NativeCodeAst::hideAdfuri_btm(); }, ast("hideAdfuri_btmJni")},
        {"dispAdmob_btm", [] { AstExt::NativeCodeAst::dispAdmob_btm(); }, ast("dispAdmob_btmJni")},
        {"hideAdmob_btm", [] { AstExt::NativeCodeAst::hideAdmob_btm(); }, ast("hideAdmob_btmJni")},
        {"showExitAID", [] { AstExt::NativeCodeAst::showExitAID(); }, ast("showExitAIDJni")},
        {"showDirectTapFinish", [] { AstExt::NativeCodeAst::showDirectTapFinish(); }, ast("showDirectTapFinishJni")},
        {"ForceInitAndroid", [] { AstExt::NativeCodeAst::ForceInitAndroid(); }, ast("ForceInitAndroidJni")},
        {"alert with two buttons",
         [] { AstExt::NativeCodeAst::Android_ALERT_SEND_IF(2, "ツイート", "つぶやいてポイントGET!", "はい", "いいえ", "NONE"); },
         {kAst, "Android_ALERT_SEND_IFJni", {"2", "ツイート", "つぶやいてポイントGET!", "はい", "いいえ", "NONE"}}},
        {"alert with one button, tag 3",
         [] { AstExt::NativeCodeAst::Android_ALERT_SEND_IF(3, "提示", "未安裝影片應用程式", "OK", "NONE", "NONE"); },
         {kAst, "Android_ALERT_SEND_IFJni", {"3", "提示", "未安裝影片應用程式", "OK", "NONE", "NONE"}}},
        {"alert with a negative tag", [] { AstExt::NativeCodeAst::Android_ALERT_SEND_IF(-12, "t", "m", "a", "b", "c"); },
         {kAst, "Android_ALERT_SEND_IFJni", {"-12", "t", "m", "a", "b", "c"}}},
        {"launchUrl, Japanese", [] { NetLauncher::launchUrl("https://example.com/検索?q=美味しいお魚"); },
         {kActivity, "launchUrl", {"https://example.com/検索?q=美味しいお魚"}}},
        {"launchUrl, null", [] { NetLauncher::launchUrl(nullptr); }, {kActivity, "launchUrl", {std::nullopt}}},
        {"tweet with picture",
         [] { NetLauncher::tweetUrlPic("海の生き物を集めたよ🐟 #tag", "/data/screenshot.jpg"); },
         {kActivity, "openTweetDialog", {"海の生き物を集めたよ🐟 #tag", "/data/screenshot.jpg"}}},
        {"app end", [] { NetLauncher::AppEND_REQUEST_FROM_KIRUS(); }, {kActivity, "AppEND_REQUEST_FROM_KIRUS_GO", {}}},
        {"screen view", [] { GoogleAnalytics_IF::sendAppView_IF("ZukanScene"); },
         {kActivity, "sendAppView_GOOGLE", {"ZukanScene"}}},
        {"event, four values", [] { GoogleAnalytics_IF::sendEvent_IF("SETTING", "LANG_TYPE", "简体中文", 1); },
         {kActivity, "sendEvent_GOOGLE", {"SETTING", "LANG_TYPE", "简体中文", "1"}}},
        {"text that needs JSON escapes", [] { GoogleAnalytics_IF::sendAppView_IF("a\"b\\c\nd\te\x01/"); },
         {kActivity, "sendAppView_GOOGLE", {"a\"b\\c\nd\te\x01/"}}},
        {"bad UTF-8 arrives replaced", [] { GoogleAnalytics_IF::sendAppView_IF("ok\xff\xc3"); },
         {kActivity, "sendAppView_GOOGLE", {"ok\xEF\xBF\xBD\xEF\xBF\xBD"}}},
        {"notification", [] { LocalNotification::show("美味しいお魚が沢山集まったよ！", 1800, 1, 1); },
         {kActivity, "showLocalNotification", {"美味しいお魚が沢山集まったよ！", "1800", "1", "1"}}},
        {"settings: enabled goes last", [] { LocalNotification::AndInfo(1, "许多海洋生物都聚集！", 86400, 1, 0); },
         {kActivity, "AndInfoLocalNotification", {"许多海洋生物都聚集！", "86400", "1", "0", "1"}}},
        {"settings: reminder off", [] { LocalNotification::AndInfo(0, "NONE", 0, 1, 0); },
         {kActivity, "AndInfoLocalNotification", {"NONE", "0", "1", "0", "0"}}},
        {"cancel", [] { LocalNotification::cancel(1); }, {kActivity, "cancelLocalNotification", {"1"}}},
    };
}

TEST_F(BridgeTest, EveryCallReachesTheHostWithItsArgumentsInOrder) {
    for (const CallCase& c : everyCall()) {
        SCOPED_TRACE(c.name);
        c.call();
        expectNoPendingException();
        // The record is emptied for each case, and ElementsAre with one element also fails on an
        // extra call, not just on a wrong one.
        EXPECT_THAT(host()->takeCalls(), ::testing::ElementsAre(c.expected));
    }
}

// Pins the raw JSON text, which the other tests only see parsed: key order, no spaces, and
// integers as quoted strings, so 600 appears as "600".
TEST_F(BridgeTest, RecordedCallsAreJsonWithStringArguments) {
    LocalNotification::show("Many Sea Creatures have gathered!", 600, 1, 0);
    NetLauncher::launchUrl("https://example.com/");
    EXPECT_EQ(host()->takeCallsJson(),
              "[{\"class\":\"com/vantorel/tombravel/tombravel\",\"method\":\"showLocalNotification\","
              "\"args\":[\"Many Sea Creatures have gathered!\",\"600\",\"1\",\"0\"]},"
              "{\"class\":\"com/vantorel/tombravel/tombravel\",\"method\":\"launchUrl\",\"args\":[\"https://example.com/\"]}]");
    // The first take emptied the record, and an empty record is still a valid JSON array.
    EXPECT_EQ(host()->takeCallsJson(), "[]");
}

TEST_F(BridgeTest, SearchGivesTheHostsAnswer) {
    // The values pass through unchanged, negative ones and 42 included. An answer of 0 looks the
    // same to the caller as a skipped or failed search, which also gives 0.
    for (int answer : {1, -1, 0, 42}) {
        host()->setAnswer("SearchYTIntent_GO", answer);
        EXPECT_EQ(NetLauncher::SearchYTIntent("タコ 料理"), answer);
        EXPECT_THAT(host()->takeCalls(), ::testing::ElementsAre(HostCall{kActivity, "SearchYTIntent_GO", {"タコ 料理"}}));
    }
}

// == Failures of the host ======================================================================

TEST_F(BridgeTest, AThrowingHostMethodLeavesNoPendingException) {
    // The search case checks its result inside the lambda: SetUp set the answer to 1, so a 0 can
    // only come from the failure path.
    const struct {
        const char* method;
        std::function<void()> call;
    } cases[] = {
        {"launchUrl", [] { NetLauncher::launchUrl("https://example.com/"); }},
        {"SearchYTIntent_GO", [] { EXPECT_EQ(NetLauncher::SearchYTIntent("q"), 0); }},
        {"Android_ALERT_SEND_IFJni", [] { AstExt::NativeCodeAst::Android_ALERT_SEND_IF(1, "t", "m", "a", "b", "NONE"); }},
        {"cancelLocalNotification", [] { LocalNotification::cancel(1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        host()->setFailing(c.method, true);
        c.call();
        // Checked before any further call, because most JNI functions must not be called while an
        // exception is pending.
        expectNoPendingException();
        host()->setFailing(c.method, false);
        // The call was made (and recorded) before it threw; the next call goes through.
        GoogleAnalytics_IF::sendAppView_IF("PlayScene");
        const std::vector<HostCall> calls = host()->takeCalls();
        // An ASSERT, since the lines below index both elements and must not run on a shorter list.
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].method, c.method);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(calls[1], (HostCall{kActivity, "sendAppView_GOOGLE", {"PlayScene"}}));
    }
}

TEST_F(BridgeTest, WithoutAVmEveryCallIsSkipped) {
    JavaVM* vm = eng::JniHelper::getJavaVM();
    // Takes the VM away for the whole process, not just this test. Nothing up to the restore may
    // return early, so there is no ASSERT in between, and the search result is kept in a variable
    // and checked afterwards.
    eng::JniHelper::setJavaVM(nullptr);
    NetLauncher::launchUrl("https://example.com/");
    const int search = NetLauncher::SearchYTIntent("q");
    NetLauncher::AppEND_REQUEST_FROM_KIRUS();
    AstExt::NativeCodeAst::showAst();
    LocalNotification::cancel(1);
    GoogleAnalytics_IF::sendEvent_IF("a", "b", "c", 1);
    eng::JniHelper::setJavaVM(vm);
    EXPECT_EQ(search, 0);
    // Read only once the VM is back. An empty record shows that the calls were dropped and not
    // held until a VM returned.
    EXPECT_TRUE(host()->takeCalls().empty());
}

// == Full-screen advertisements that cannot be shown ===============================================

// The two interstitials and the two offer walls, each of which a scene may wait on.
const struct FullScreenCase {
    // The Java method name, used to switch its failure on and to label the case; the function
    // beside it is the C++ call that should reach that method.
    const char* method;
    void (*show)();
} kFullScreen[] = {
    {"showInstAdfuriJni", AstExt::NativeCodeAst::showInstAdfuri},
    {"showInstAdmobJni", AstExt::NativeCodeAst::showInstAdmob},
    {"showWallAstJni", AstExt::NativeCodeAst::showWallAst},
    {"showWallGameFeatJni", AstExt::NativeCodeAst::showWallGameFeat},
};

// The handler hears of a full-screen advertisement only when the host could not take it: no VM,
// or a method that threw; never of one the host took, nor of any other call.
TEST_F(BridgeTest, AnAdvertisementTheHostCannotTakeIsReportedToTheHandler) {
    std::vector<std::string> notShown;
    const char* current = "";
    // The handler captures two locals by reference, so it has to be removed before this function
    // returns. It notes which case was running, so a late report would show up under the wrong
    // name.
    AstExt::setAdvertisementNotShownHandler([&] { notShown.push_back(current); });
    JavaVM* vm = eng::JniHelper::getJavaVM();
    for (const FullScreenCase& c : kFullScreen) {
        SCOPED_TRACE(c.method);
        current = c.method;
        notShown.clear();
        c.show();
        // First of three rounds for each advertisement: the host takes it, so no report. The
        // failing method then adds one report and the missing VM a second, which makes the two
        // equal entries expected at the end.
        EXPECT_TRUE(notShown.empty()) << "the host took it";
        host()->setFailing(c.method, true);
        c.show();
        host()->setFailing(c.method, false);
        expectNoPendingException();
        eng::JniHelper::setJavaVM(nullptr);
        c.show();
        // Neither of these is a full-screen advertisement. They are skipped for want of a VM too,
        // but must add nothing to the list.
        AstExt::NativeCodeAst::showAst();
        AstExt::NativeCodeAst::hideAdmob_btm();
        eng::JniHelper::setJavaVM(vm);
        EXPECT_THAT(notShown, ::testing::ElementsAre(c.method, c.method));
    }
    AstExt::setAdvertisementNotShownHandler(nullptr);
    host()->takeCalls();
}

// == The exit confirmation, by the scene on top ====================================================

// The host's "leave" answer through its own queue into the library: with the title or the
// aquarium on top the reminder is scheduled and the app asked to end; with the picture book, a
// transition or an unknown layer on top nothing at all happens.
TEST_F(BridgeTest, ExitConfirmationLeavesOnlyFromTheTitleOrTheAquarium) {
    // The process id keeps two runs of this program, such as the full and the older host side by
    // side, from sharing one store.
    const std::string dir = ::testing::TempDir() + "kelpo_aid_exit_" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    eng::UserDefault& store = eng::UserDefault::instance();
    ASSERT_TRUE(store.open(dir + "/store.sqlite"));
    store.setIntegerForKey("only_one_start_flg", 1);
    store.setIntegerForKey("setting_lang_type", 2);
    store.flush();
    eng::Director& director = eng::Director::instance();
    // The app object is global and outlives a test, so it is set up only if nothing in this
    // process has done so yet.
    if (!pGameApp) kelpo_native_init(640, 1136);

    // The whole vector is compared, so order and count matter: two cancels come first, then the
    // new reminder, and the request to end the app last.
    const std::vector<HostCall> leaves = {
        {kActivity, "cancelLocalNotification", {"1"}},
        {kActivity, "cancelLocalNotification", {"1"}},
        {kActivity, "showLocalNotification", {"Many Sea Creatures have gathered!", "1800", "1", "1"}},
        {kActivity, "AppEND_REQUEST_FROM_KIRUS_GO", {}},
    };
    // Each scene is built when its lambda runs, after the director was reset, and not while this
    // table is made. The transition case runs one tick of its own first, so the title is already
    // running when the next scene is pushed.
    const struct {
        const char* name;
        std::function<void()> show;
        std::vector<HostCall> expected;
    } cases[] = {
        {"title", [&] { director.runWithScene(Kelpo_Top::scene()); }, leaves},
        {"aquarium", [&] { director.runWithScene(KelpoPlay::scene()); }, leaves},
        {"picture book", [&] { director.runWithScene(KelpoZukan::scene()); }, {}},
        {"transition",
         [&] {
             director.runWithScene(Kelpo_Top::scene());
             director.mainLoop(1.0 / 60);
             director.pushScene(KelpoPlay::scene());
         },
         {}},
        {"unknown layer", [&] { director.runWithScene(new eng::Scene()); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        director.reset();
        c.show();
        // One frame, so that the director takes up the scene just given to it before the host's
        // answer arrives.
        director.mainLoop(1.0 / 60);
        // Drops whatever the scene asked of the host while starting, so the comparison below sees
        // only what the exit answer caused.
        host()->takeCalls();
        ASSERT_TRUE(host()->queueNative("AndroidAidOnPush"));
        EXPECT_EQ(host()->deliverQueued(), 1);
        EXPECT_EQ(host()->takeCalls(), c.expected);
    }
    // The scenes go first, then the store is closed, and only then is the directory with its file
    // deleted.
    director.reset();
    store.close();
    std::filesystem::remove_all(dir);
}

// Counts the local references the bridge makes and frees by putting a counting function table in
// front of this thread's environment.
class LocalRefCounter {
public:
    explicit LocalRefCounter(JNIEnv* env) : env_(env), original_(env->functions) {
        // Starts from a copy of the full table, so functions not replaced below work as before.
        // References made by one of those, such as NewIntArray, are not counted; add a wrapper
        // here if the bridge starts to use one.
        table_ = *original_;
        table_.NewString = [](JNIEnv* e, const jchar* s, jsize n) { return track(self_->original_->NewString(e, s, n)); };
        table_.NewStringUTF = [](JNIEnv* e, const char* s) { return track(self_->original_->NewStringUTF(e, s)); };
        table_.FindClass = [](JNIEnv* e, const char* n) { return track(self_->original_->FindClass(e, n)); };
        table_.NewLocalRef = [](JNIEnv* e, jobject o) { return track(self_->original_->NewLocalRef(e, o)); };
        table_.ExceptionOccurred = [](JNIEnv* e) { return track(self_->original_->ExceptionOccurred(e)); };
        // The C++ wrapper CallObjectMethod packs its arguments into a va_list and calls this
        // entry, so replacing the V form catches the ordinary calls as well.
        table_.CallObjectMethodV = [](JNIEnv* e, jobject o, jmethodID m, va_list a) {
            return track(self_->original_->CallObjectMethodV(e, o, m, a));
        };
        table_.DeleteLocalRef = [](JNIEnv* e, jobject o) {
            // Nothing to erase means the reference was deleted twice, was made before the counter
            // started, or came from a function that is not wrapped.
            if (!self_->live_.erase(o)) ++self_->unknownDeletes_;
            self_->original_->DeleteLocalRef(e, o);
        };
        // Set before the table is swapped in, because the wrappers use it from their first call.
        // The destructor goes the other way round: the original table first, then the pointer.
        self_ = this;
        env_->functions = &table_;
    }
    ~LocalRefCounter() {
        env_->functions = original_;
        self_ = nullptr;
    }
    size_t live() const { return live_.size(); }
    int unknownDeletes() const { return unknownDeletes_; }

private:
    template <class T>
    static T track(T ref) {
        // A failed call returns null, which owns nothing and would otherwise stay in the set for
        // good.
        if (ref) self_->live_.insert(ref);
        return ref;
    }

    // The table holds plain C function pointers, so its lambdas cannot capture the object and
    // reach it through this pointer instead. Only one counter may therefore exist at a time.
    static inline LocalRefCounter* self_ = nullptr;
    JNIEnv* env_;
    const JNINativeInterface_* original_;
    JNINativeInterface_ table_;
    // Handles not yet deleted. The VM may hand out the same handle value again after a delete,
    // which works because the delete erased it here.
    std::set<jobject> live_;
    int unknownDeletes_ = 0;
};

TEST_F(BridgeTest, EveryLocalReferenceIsReleased) {
    const std::vector<CallCase> calls = everyCall();
    size_t live = 0;
    int unknown = 0;
    {
        // The block bounds the counting: the totals are copied out before the counter goes, and
        // the checks after it run with the original function table.
        LocalRefCounter counter(env_);
        for (const CallCase& c : calls) c.call();
        host()->setFailing("launchUrl", true);  // the thrown exception's references too
        NetLauncher::launchUrl("x");
        NetLauncher::SearchYTIntent("y");
        live = counter.live();
        unknown = counter.unknownDeletes();
    }
    expectNoPendingException();
    EXPECT_EQ(live, 0u);
    EXPECT_EQ(unknown, 0);
    // The two extra calls are the launchUrl that throws and the search; a call that throws is
    // recorded all the same.
    EXPECT_EQ(host()->takeCalls().size(), calls.size() + 2);
}

TEST_F(BridgeTest, CallsFromAnotherThreadAttachIt) {
    // The worker starts without a JNIEnv, and the fixture's own is no use to it, so the bridge has
    // to attach the thread for the calls to arrive.
    std::thread worker([] {
        NetLauncher::launchUrl("https://example.com/thread");
        GoogleAnalytics_IF::sendAppView_IF("TitleScene");
    });
    worker.join();
    EXPECT_THAT(host()->takeCalls(),
                ::testing::ElementsAre(HostCall{kActivity, "launchUrl", {"https://example.com/thread"}},
                                       HostCall{kActivity, "sendAppView_GOOGLE", {"TitleScene"}}));
}

// == Callbacks from the host ==================================================================

struct Delivered {
    std::string method;
    std::vector<int> args;
    // The thread the callback ran on, so a test can require the delivering thread and not merely
    // the right arguments.
    std::thread::id thread;
    bool operator==(const Delivered&) const = default;
};
std::vector<Delivered> g_delivered;

// Test stand-ins for the library's exports; AdfuriPopClosed queues another callback while the
// queue is being delivered.
void JNICALL testAlertClosed(JNIEnv*, jclass, jint tag, jint button) {
    g_delivered.push_back({"AndAlertClosed", {tag, button}, std::this_thread::get_id()});
}
void JNICALL testTwitter(JNIEnv*, jclass, jint code) {
    g_delivered.push_back({"AndTwitterNotInstall", {code}, std::this_thread::get_id()});
}
void JNICALL testAdfuriClosed(JNIEnv*, jclass) {
    g_delivered.push_back({"AdfuriPopClosed", {}, std::this_thread::get_id()});
    // Because of this, a test that delivers AdfuriPopClosed has one more callback waiting and must
    // deliver again to empty the queue.
    host()->queueNative("AndroidAidOnPush");
}
void JNICALL testAidOnPush(JNIEnv*, jclass) {
    g_delivered.push_back({"AndroidAidOnPush", {}, std::this_thread::get_id()});
}

class CallbackTest : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        // Registering a native method again replaces its earlier binding. Each signature must fit
        // its function: (II)V stands for two jint parameters and no result. The casts are there
        // because JNINativeMethod has non-const char pointers.
        bind({{const_cast<char*>("AndAlertClosed"), const_cast<char*>("(II)V"), reinterpret_cast<void*>(testAlertClosed)},
              {const_cast<char*>("AndTwitterNotInstall"), const_cast<char*>("(I)V"), reinterpret_cast<void*>(testTwitter)},
              {const_cast<char*>("AdfuriPopClosed"), const_cast<char*>("()V"), reinterpret_cast<void*>(testAdfuriClosed)},
              {const_cast<char*>("AndroidAidOnPush"), const_cast<char*>("()V"), reinterpret_cast<void*>(testAidOnPush)}});
        g_delivered.clear();
    }
    void TearDown() override {
        // Back to the library's own exports.
        bind({{const_cast<char*>("AndAlertClosed"), const_cast<char*>("(II)V"),
               reinterpret_cast<void*>(Java_com_vantorel_tombravel_tombravel_AndAlertClosed)},
              {const_cast<char*>("AndTwitterNotInstall"), const_cast<char*>("(I)V"),
               reinterpret_cast<void*>(Java_com_vantorel_tombravel_tombravel_AndTwitterNotInstall)},
              {const_cast<char*>("AdfuriPopClosed"), const_cast<char*>("()V"),
               reinterpret_cast<void*>(Java_com_vantorel_tombravel_tombravel_AdfuriPopClosed)},
              {const_cast<char*>("AndroidAidOnPush"), const_cast<char*>("()V"),
               reinterpret_cast<void*>(Java_com_vantorel_tombravel_tombravel_AndroidAidOnPush)}});
        BridgeTest::TearDown();
    }
    void bind(std::vector<JNINativeMethod> methods) {
        jclass cls = env_->FindClass(kActivity);
        ASSERT_NE(cls, nullptr);
        // Nonzero if the class declares no native method with that name and signature. An EXPECT,
        // so that the class reference below is still released.
        EXPECT_EQ(env_->RegisterNatives(cls, methods.data(), static_cast<jint>(methods.size())), 0);
        env_->DeleteLocalRef(cls);
    }
};

TEST_F(CallbackTest, QueuedCallbacksWaitForTheNextDeliveryAndRunOnItsThread) {
    EXPECT_TRUE(host()->queueNative("AndAlertClosed", {3, 1}));
    EXPECT_TRUE(host()->queueNative("AndTwitterNotInstall", {0}));
    EXPECT_TRUE(host()->queueNative("AdfuriPopClosed"));
    EXPECT_TRUE(g_delivered.empty());
    EXPECT_EQ(host()->queuedCount(), 3);

    const auto me = std::this_thread::get_id();
    // Returns how many callbacks ran. The one that testAdfuriClosed queues meanwhile is not among
    // them, so the count is 3 and not 4.
    EXPECT_EQ(host()->deliverQueued(), 3);
    EXPECT_THAT(g_delivered, ::testing::ElementsAre(Delivered{"AndAlertClosed", {3, 1}, me},
                                                    Delivered{"AndTwitterNotInstall", {0}, me},
                                                    Delivered{"AdfuriPopClosed", {}, me}));
    // Queued during the delivery: it waits for the next one.
    EXPECT_EQ(host()->queuedCount(), 1);
    g_delivered.clear();
    EXPECT_EQ(host()->deliverQueued(), 1);
    EXPECT_THAT(g_delivered, ::testing::ElementsAre(Delivered{"AndroidAidOnPush", {}, me}));
    EXPECT_EQ(host()->deliverQueued(), 0);
}

TEST_F(CallbackTest, CallbacksQueuedFromAnotherThreadArriveOnTheEngineThread) {
    std::thread dialog([] {
        // What a dialog on the host's own thread does with the button pressed.
        JNIEnv* env = eng::JniHelper::getEnv();
        jclass cls = env->FindClass(kActivity);
        // The signature reads: a String and an int array in, a boolean out.
        jmethodID queue = env->GetStaticMethodID(cls, "queueNative", "(Ljava/lang/String;[I)Z");
        jstring name = env->NewStringUTF("AndAlertClosed");
        jintArray args = env->NewIntArray(2);
        const jint values[] = {1, 2};
        env->SetIntArrayRegion(args, 0, 2, values);
        env->CallStaticBooleanMethod(cls, queue, name, args);
        // A native thread never returns to Java, which is what frees local references by itself,
        // so they would last until the thread is detached.
        env->DeleteLocalRef(args);
        env->DeleteLocalRef(name);
        env->DeleteLocalRef(cls);
    });
    dialog.join();
    EXPECT_TRUE(g_delivered.empty());
    EXPECT_EQ(host()->deliverQueued(), 1);
    EXPECT_THAT(g_delivered, ::testing::ElementsAre(Delivered{"AndAlertClosed", {1, 2}, std::this_thread::get_id()}));
}

TEST_F(CallbackTest, UnknownCallbacksAreRefused) {
    EXPECT_FALSE(host()->queueNative("NoSuchCallback"));
    // The number of arguments counts as well as the name: AndAlertClosed takes two integers, and
    // AdfuriPopClosed, tried next, takes none.
    EXPECT_FALSE(host()->queueNative("AndAlertClosed", {3}));
    EXPECT_FALSE(host()->queueNative("AdfuriPopClosed", {1}));
    EXPECT_EQ(host()->queuedCount(), 0);
    expectNoPendingException();
}

TEST_F(CallbackTest, InDesktopModeATweetIsReportedAsHandedOver) {
    host()->setDesktopMode(true);
    NetLauncher::tweetUrlPic("text", "/tmp/screenshot.jpg");
    // Switched off straight after the call, so the mode does not leak into later tests. The
    // callback queued during the call is delivered regardless.
    host()->setDesktopMode(false);
    EXPECT_TRUE(g_delivered.empty()) << "never inside the call";
    EXPECT_EQ(host()->deliverQueued(), 1);
    EXPECT_THAT(g_delivered,
                ::testing::ElementsAre(Delivered{"AndTwitterNotInstall", {0}, std::this_thread::get_id()}));
    // Without desktop mode the test answers for the player.
    NetLauncher::tweetUrlPic("text", "/tmp/screenshot.jpg");
    EXPECT_EQ(host()->queuedCount(), 0);
}

// Offscreen nobody can close the desktop's stand-in: it reports itself closed two seconds of
// ticks (120 deliveries) after it opened, whichever full-screen advertisement it was.
TEST_F(CallbackTest, InDesktopModeWithoutADisplayAnAdvertisementClosesItselfAfterTwoSecondsOfTicks) {
    // An unset DISPLAY and an empty one both count as having no display.
    if (const char* display = std::getenv("DISPLAY"); display && *display)
        GTEST_SKIP() << "a display is set: the host would open a real dialog";
    for (const FullScreenCase& c : kFullScreen) {
        SCOPED_TRACE(c.method);
        g_delivered.clear();
        host()->setDesktopMode(true);
        c.show();
        host()->setDesktopMode(false);
        // Deliveries 1 to 119 must bring nothing; the one after the loop is the 120th and brings
        // the callback. The countdown goes on although desktop mode is already off. The ASSERT
        // stops at the first early tick instead of repeating the failure.
        for (int tick = 1; tick < 120; ++tick) ASSERT_EQ(host()->deliverQueued(), 0) << "tick " << tick;
        EXPECT_EQ(host()->deliverQueued(), 1);
        EXPECT_THAT(g_delivered, ::testing::ElementsAre(Delivered{"AdfuriPopClosed", {}, std::this_thread::get_id()}));
        host()->deliverQueued();  // what this fixture's AdfuriPopClosed queues itself
        // Without desktop mode the test answers for the player.
        c.show();
        EXPECT_EQ(host()->queuedCount(), 0);
    }
    host()->takeCalls();
}

// == A host without some methods (run with the partial host's class path) ====================

class OlderHost : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        // A skip in SetUp leaves out the test body but still runs TearDown, so TearDown must cope
        // with a log hook that was never set.
        if (hasActivityMethod("launchUrl", "(Ljava/lang/String;)V"))
            GTEST_SKIP() << "needs the host without launchUrl (KELPO_HOST_CLASSPATH)";
        // The hook holds this fixture's address, so TearDown has to clear it before the object is
        // destroyed.
        eng::setLogHook([this](eng::LogLevel, const char* tag, const std::string& message) {
            // Matches on the tag and on the words "not found"; a change to that log text makes the
            // count of skipped calls fail.
            if (std::string(tag) == "NetLauncher" && message.find("not found") != std::string::npos)
                skipLines_.push_back(message);
        });
    }
    void TearDown() override {
        eng::clearLogHook();
        BridgeTest::TearDown();
    }
    std::vector<std::string> skipLines_;
};

TEST_F(OlderHost, AMissingMethodIsSkippedAndTheNextCallsWork) {
    // The second round shows that a failed lookup in the first leaves nothing behind that changes
    // a later one.
    for (int round = 0; round < 2; ++round) {
        NetLauncher::launchUrl("https://example.com/");
        expectNoPendingException();
        // The answer was set to 1 in SetUp, so 0 here means that the call was skipped.
        EXPECT_EQ(NetLauncher::SearchYTIntent("イカ"), 0);
        expectNoPendingException();
        NetLauncher::tweetUrlPic("text", "/tmp/screenshot.jpg");
        LocalNotification::cancel(1);
    }
    EXPECT_THAT(host()->takeCalls(),
                ::testing::ElementsAre(HostCall{kActivity, "openTweetDialog", {"text", "/tmp/screenshot.jpg"}},
                                       HostCall{kActivity, "cancelLocalNotification", {"1"}},
                                       HostCall{kActivity, "openTweetDialog", {"text", "/tmp/screenshot.jpg"}},
                                       HostCall{kActivity, "cancelLocalNotification", {"1"}}));
    // Two missing methods, launchUrl and SearchYTIntent_GO, over two rounds give four lines, so a
    // repeated failure is logged again and not just once.
    EXPECT_EQ(skipLines_.size(), 4u) << "each skipped call is logged under NetLauncher";
}

}  // namespace
