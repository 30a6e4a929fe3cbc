/*
 * Asks the Java host to show or hide advertisements and to open alert dialogs. An operation is
 * logged in NativeCodeAst, then passes through NativeCodeAstJni to callVoid; interstitials and
 * offer walls go by way of showFullScreen, which turns to a handler when the host's method did not
 * run. That handler is the only state kept here, so it has to be set before the first
 * advertisement whose failure it should report. The alert makes its Java call directly, because it
 * carries arguments.
 */
#include "game/bridge/NativeCodeAst.h"

#include <cstdio>
#include <utility>

#include "engine/platform/Log.h"
#include "game/bridge/host_classes.h"
#include "game/bridge/java_call.h"

namespace AstExt {
namespace {

const char* kTag = "NativeCodeAst";
const char* const kClass = kelpo::bridge::kAstClass;

// A function-local static is built on first use, so the handler can be set even during another
// file's static initialisation. Returning a reference lets the setter and showFullScreen share one
// object.
std::function<void()>& advertisementNotShown() {
    static std::function<void()> handler;
    return handler;
}

// True when the host's method ran.
bool callVoid(const char* method) {
    eng::logDebug(kTag, "%s", method);
    // A void call returns 0 whether it ran or not, so only this flag tells the two apart.
    bool reached = false;
    kelpo::bridge::callStatic(kClass, method, "()V", kelpo::bridge::JavaReturn::Void, {}, &reached);
    return reached;
}

// A full-screen advertisement: the scene may wait for its closing.
void showFullScreen(const char* method) {
    // The host is asked first, whether or not a handler is set. On failure the handler runs on
    // this thread before the show call returns, so the scene must be ready for the closing by
    // then.
    if (!callVoid(method) && advertisementNotShown()) {
        eng::logInfo(kTag, "%s could not be shown: reported closed", method);
        advertisementNotShown()();
    }
}

}  // namespace

// Replaces any earlier handler; an empty function brings back the unset state that showFullScreen
// tests for.
void setAdvertisementNotShownHandler(std::function<void()> handler) { advertisementNotShown() = std::move(handler); }

// -- Operations the game calls: each forwards to its Jni twin ---------------------------------------

void NativeCodeAst::initAst() { eng::logDebug(kTag, "initAst"); NativeCodeAstJni::initAstJni(); }
void NativeCodeAst::showAst() { eng::logDebug(kTag, "showAst"); NativeCodeAstJni::showAstJni(); }
void NativeCodeAst::hideAst() { eng::logDebug(kTag, "hideAst"); NativeCodeAstJni::hideAstJni(); }
void NativeCodeAst::showWallAst() { eng::logDebug(kTag, "showWallAst"); NativeCodeAstJni::showWallAstJni(); }
void NativeCodeAst::showWallGameFeat() { eng::logDebug(kTag, "showWallGameFeat"); NativeCodeAstJni::showWallGameFeatJni(); }
void NativeCodeAst::showInstAdfuri() { eng::logDebug(kTag, "showInstAdfuri"); NativeCodeAstJni::showInstAdfuriJni(); }
void NativeCodeAst::showInstAdmob() { eng::logDebug(kTag, "showInstAdmob"); NativeCodeAstJni::showInstAdmobJni(); }
void NativeCodeAst::dispAdfuri_btm() { eng::logDebug(kTag, "dispAdfuri_btm"); NativeCodeAstJni::dispAdfuri_btmJni(); }
void NativeCodeAst::hideAdfuri_btm() { eng::logDebug(kTag, "hideAdfuri_btm"); NativeCodeAstJni::hideAdfuri_btmJni(); }
void NativeCodeAst::dispAdmob_btm() { eng::logDebug(kTag, "dispAdmob_btm"); NativeCodeAstJni::dispAdmob_btmJni(); }
void NativeCodeAst::hideAdmob_btm() { eng::logDebug(kTag, "hideAdmob_btm"); NativeCodeAstJni::hideAdmob_btmJni(); }
void NativeCodeAst::showExitAID() { eng::logDebug(kTag, "showExitAID"); NativeCodeAstJni::showExitAIDJni(); }
void NativeCodeAst::showDirectTapFinish() { eng::logDebug(kTag, "showDirectTapFinish"); NativeCodeAstJni::showDirectTapFinishJni(); }
void NativeCodeAst::ForceInitAndroid() { eng::logDebug(kTag, "ForceInitAndroid"); NativeCodeAstJni::ForceInitAndroidJni(); }

void NativeCodeAst::Android_ALERT_SEND_IF(int tag, const char* title, const char* message, const char* button1,
                                          const char* button2, const char* button3) {
    eng::logDebug(kTag, "Android_ALERT_SEND_IF tag %d", tag);
    NativeCodeAstJni::Android_ALERT_SEND_IFJni(tag, title, message, button1, button2, button3);
}

// -- The Java calls ------------------------------------------------------------------------------------

void NativeCodeAstJni::initAstJni() { callVoid("initAstJni"); }
void NativeCodeAstJni::showAstJni() { callVoid("showAstJni"); }
void NativeCodeAstJni::hideAstJni() { callVoid("hideAstJni"); }
// The two walls and two interstitials use showFullScreen; the other operations drop callVoid's
// result, so their failure reaches no handler.
void NativeCodeAstJni::showWallAstJni() { showFullScreen("showWallAstJni"); }
void NativeCodeAstJni::showWallGameFeatJni() { showFullScreen("showWallGameFeatJni"); }
void NativeCodeAstJni::showInstAdfuriJni() { showFullScreen("showInstAdfuriJni"); }
void NativeCodeAstJni::showInstAdmobJni() { showFullScreen("showInstAdmobJni"); }
void NativeCodeAstJni::dispAdfuri_btmJni() { callVoid("dispAdfuri_btmJni"); }
void NativeCodeAstJni::hideAdfuri_btmJni() { callVoid("hideAdfuri_btmJni"); }
void NativeCodeAstJni::dispAdmob_btmJni() { callVoid("dispAdmob_btmJni"); }
void NativeCodeAstJni::hideAdmob_btmJni() { callVoid("hideAdmob_btmJni"); }
void NativeCodeAstJni::showExitAIDJni() { callVoid("showExitAIDJni"); }
void NativeCodeAstJni::showDirectTapFinishJni() { callVoid("showDirectTapFinishJni"); }
void NativeCodeAstJni::ForceInitAndroidJni() { callVoid("ForceInitAndroidJni"); }

void NativeCodeAstJni::Android_ALERT_SEND_IFJni(int tag, const char* title, const char* message, const char* button1,
                                                const char* button2, const char* button3) {
    eng::logDebug(kTag, "Android_ALERT_SEND_IFJni tag %d", tag);
    // The host gets the tag as decimal text and answers with it as an int.
    char tagText[16];
    // The longest 32-bit int, -2147483648, needs 11 characters plus the terminator, which fits the
    // 16 bytes.
    std::snprintf(tagText, sizeof tagText, "%d", tag);
    // The signature names six strings, so the tag can't go as an int. JavaArg keeps only the
    // pointer; tagText stays alive until the call returns.
    kelpo::bridge::callStatic(
        kClass, "Android_ALERT_SEND_IFJni",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
        kelpo::bridge::JavaReturn::Void, {tagText, title, message, button1, button2, button3});
}

}  // namespace AstExt
