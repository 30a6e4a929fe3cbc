// The library's exported entry points. Each host callback only forwards to GameApp, which routes
// it, on the engine's thread (the thread that made the GameApp, which also ticks the director):
// a call made there runs at once; a call from another thread (a host that breaks its contract,
// said once) is handed to the engine's thread and runs at the start of the next tick, in the
// order the calls came. A callback before the GameApp exists has nothing to reach and is dropped
// with a warning.
#include "game/app/jni_exports.h"

#include <atomic>
#include <functional>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/platform/JniHelper.h"
#include "engine/platform/Log.h"
#include "engine/resources/TextureCache.h"
#include "engine/store/UserDefault.h"
#include "game/app/GameApp.h"
#include "game/bridge/host_classes.h"
#include "game/bridge/java_text.h"
#include "game/data/balance_tables.h"

namespace {

constexpr const char* kTag = "jni";
using eng::ThreadInbox;

GameApp* app(const char* callback) {
    if (!pGameApp) eng::logWarn(kTag, "%s before launch: dropped", callback);
    return pGameApp;
}

void reportForeignThreadOnce(const char* callback) {
    static std::atomic<bool> reported{false};
    if (!reported.exchange(true))
        eng::logWarn(kTag, "%s called on a thread other than the engine's: the host breaks its contract; this and "
                     "every such call run on the engine's thread at the start of its next tick", callback);
}

// Runs `call` on the engine's thread: at once when called there, else at the next tick.
void onEngineThread(const char* callback, std::function<void()> call) {
    ThreadInbox& inbox = eng::Director::instance().inbox();
    switch (inbox.caller()) {
    case ThreadInbox::Caller::EngineThread: call(); return;
    case ThreadInbox::Caller::NoEngineThread: eng::logWarn(kTag, "%s before launch: dropped", callback); return;
    case ThreadInbox::Caller::OtherThread:
        reportForeignThreadOnce(callback);
        inbox.post(std::move(call));
        return;
    }
}

// A host callback: reaches the GameApp on the engine's thread.
void toApp(const char* callback, std::function<void(GameApp&)> call) {
    onEngineThread(callback, [callback, call = std::move(call)] {
        if (GameApp* a = app(callback)) call(*a);
    });
}

void surfaceRecreated(int widthPx, int heightPx) {
    // The surface was re-created, and with it the drawing context: what the engine had on the
    // GPU is gone. The game and its scenes stay.
    eng::logInfo(kTag, "surface re-created (%dx%d): drawing resources made again", widthPx, heightPx);
    eng::TextureCache::instance().reloadAll();
    eng::NotificationCenter::instance().postNotification("event_come_to_foreground");
}

std::string keyOf(JNIEnv* env, jstring key) { return env && key ? kelpo::bridge::fromJavaString(env, key) : std::string(); }

}  // namespace

void kelpo::nativeInit(int widthPx, int heightPx, const BalanceTables& balance) {
    eng::ThreadInbox& inbox = eng::Director::instance().inbox();
    if (inbox.caller() == ThreadInbox::Caller::NoEngineThread) {
        // The first call makes the game: its thread is the engine's from now on.
        inbox.claimForThisThread();
        eng::Director::instance().setWinSize(eng::Size(float(widthPx), float(heightPx)));
        pGameApp = new GameApp(balance);
        pGameApp->applicationDidFinishLaunching();
        return;
    }
    onEngineThread("nativeInit", [widthPx, heightPx] { surfaceRecreated(widthPx, heightPx); });
}

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    eng::JniHelper::setJavaVM(vm);
    // Here the app's class loader is in effect; a thread the library attaches later sees only
    // the system class loader.
    for (const char* cls : kelpo::bridge::kHostClasses) eng::JniHelper::preloadClass(cls);
    return JNI_VERSION_1_4;
}

void kelpo_native_init(int widthPx, int heightPx) { kelpo::nativeInit(widthPx, heightPx, kelpo::BalanceTables{}); }

JNIEXPORT void JNICALL Java_com_vantorel_tombravel_KelpoRenderer_nativeInit(JNIEnv*, jclass, jint w, jint h) {
    kelpo_native_init(w, h);
}

JNIEXPORT void JNICALL Java_com_vantorel_tombravel_tombravel_AndAlertClosed(JNIEnv*, jclass, jint tag, jint btnId) {
    toApp("AndAlertClosed", [tag, btnId](GameApp& a) { a.Android_Alert_BTN(tag, btnId); });
}

JNIEXPORT void JNICALL Java_com_vantorel_tombravel_tombravel_AndTwitterNotInstall(JNIEnv*, jclass, jint flag) {
    toApp("AndTwitterNotInstall", [flag](GameApp& a) { a.Android_TwitterNotInstall(flag); });
}

JNIEXPORT void JNICALL Java_com_vantorel_tombravel_tombravel_AdfuriPopClosed(JNIEnv*, jclass) {
    toApp("AdfuriPopClosed", [](GameApp& a) { a.CloseAdfuriPop(); });
}

JNIEXPORT void JNICALL Java_com_vantorel_tombravel_tombravel_AdfuriPopClosedEXITCancel(JNIEnv*, jclass) {
    onEngineThread("AdfuriPopClosedEXITCancel", [] { eng::logDebug(kTag, "AdfuriPopClosedEXITCancel"); });
}

JNIEXPORT void JNICALL Java_com_vantorel_tombravel_tombravel_AndroidSystemExitSoundStop(JNIEnv*, jclass) {
    toApp("AndroidSystemExitSoundStop", [](GameApp& a) { a.AndroidSystemExit(); });
}

JNIEXPORT void JNICALL Java_com_vantorel_tombravel_tombravel_AndroidAidOnPush(JNIEnv*, jclass) {
    toApp("AndroidAidOnPush", [](GameApp& a) { a.AndroidAidExit(); });
}

JNIEXPORT jint JNICALL Java_com_vantorel_tombravel_tombravel_nativeGetInt(JNIEnv* env, jclass, jstring key,
                                                                          jint defaultValue) {
    return eng::UserDefault::instance().getFlushedIntegerForKey(keyOf(env, key), defaultValue);
}

JNIEXPORT jfloat JNICALL Java_com_vantorel_tombravel_tombravel_nativeGetFloat(JNIEnv* env, jclass, jstring key,
                                                                              jfloat defaultValue) {
    return eng::UserDefault::instance().getFlushedFloatForKey(keyOf(env, key), defaultValue);
}

JNIEXPORT jdouble JNICALL Java_com_vantorel_tombravel_tombravel_nativeGetDouble(JNIEnv* env, jclass, jstring key,
                                                                                jdouble defaultValue) {
    return eng::UserDefault::instance().getFlushedDoubleForKey(keyOf(env, key), defaultValue);
}

}  // extern "C"
