// The library's exported entry points. Each host callback only forwards to GameApp, which routes
// it; a callback before the GameApp exists has nothing to reach and is dropped with a warning.
#include "game/app/jni_exports.h"

#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/platform/JniHelper.h"
#include "engine/platform/Log.h"
#include "engine/resources/TextureCache.h"
#include "game/app/GameApp.h"
#include "game/data/balance_tables.h"

namespace {

constexpr const char* kTag = "jni";

GameApp* app(const char* callback) {
    if (!pGameApp) eng::logWarn(kTag, "%s before launch: dropped", callback);
    return pGameApp;
}

}  // namespace

void kelpo::nativeInit(int widthPx, int heightPx, const BalanceTables& balance) {
    if (!pGameApp) {
        eng::Director::instance().setWinSize(eng::Size(float(widthPx), float(heightPx)));
        pGameApp = new GameApp(balance);
        pGameApp->applicationDidFinishLaunching();
        return;
    }
    // The surface was re-created, and with it the drawing context: what the engine had on the
    // GPU is gone. The game and its scenes stay.
    eng::logInfo(kTag, "surface re-created (%dx%d): drawing resources made again", widthPx, heightPx);
    eng::TextureCache::instance().reloadAll();
    eng::NotificationCenter::instance().postNotification("event_come_to_foreground");
}

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    eng::JniHelper::setJavaVM(vm);
    return JNI_VERSION_1_4;
}

void kelpo_native_init(int widthPx, int heightPx) { kelpo::nativeInit(widthPx, heightPx, kelpo::BalanceTables{}); }

JNIEXPORT void JNICALL Java_com_vantorel_tombravel_KelpoRenderer_nativeInit(JNIEnv*, jclass, jint w, jint h) {
    kelpo_native_init(w, h);
}

JNIEXPORT void JNICALL Java_com_vantorel_tombravel_tombravel_AndAlertClosed(JNIEnv*, jclass, jint tag, jint btnId) {
    if (GameApp* a = app("AndAlertClosed")) a->Android_Alert_BTN(tag, btnId);
}

JNIEXPORT void JNICALL Java_com_vantorel_tombravel_tombravel_AndTwitterNotInstall(JNIEnv*, jclass, jint flag) {
    if (GameApp* a = app("AndTwitterNotInstall")) a->Android_TwitterNotInstall(flag);
}

JNIEXPORT void JNICALL Java_com_vantorel_tombravel_tombravel_AdfuriPopClosed(JNIEnv*, jclass) {
    if (GameApp* a = app("AdfuriPopClosed")) a->CloseAdfuriPop();
}

JNIEXPORT void JNICALL Java_com_vantorel_tombravel_tombravel_AdfuriPopClosedEXITCancel(JNIEnv*, jclass) {
    eng::logDebug(kTag, "AdfuriPopClosedEXITCancel");
}

JNIEXPORT void JNICALL Java_com_vantorel_tombravel_tombravel_AndroidSystemExitSoundStop(JNIEnv*, jclass) {
    if (GameApp* a = app("AndroidSystemExitSoundStop")) a->AndroidSystemExit();
}

JNIEXPORT void JNICALL Java_com_vantorel_tombravel_tombravel_AndroidAidOnPush(JNIEnv*, jclass) {
    if (GameApp* a = app("AndroidAidOnPush")) a->AndroidAidExit();
}

}  // extern "C"
