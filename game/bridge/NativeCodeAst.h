// Advertising and alert dialogs of the Java host. Each NativeCodeAst operation forwards to the
// NativeCodeAstJni operation of the same name with "Jni" appended, which makes the Java call on
// "com/vantorel/tombravel/NativeCodeAst". A host without the method skips the call.
#pragma once

#include <functional>

namespace AstExt {

// Called when a full-screen advertisement (either interstitial, either offer wall) could not be
// handed to the host: no VM, class or method, or the method threw. Unset, nothing happens and
// the scene waits for the host's report, as on a phone. A program that runs without a host sets
// it to report the advertisement closed, so that a scene waiting for that report goes on.
void setAdvertisementNotShownHandler(std::function<void()> handler);

class NativeCodeAst {
public:
    static void initAst();
    static void showAst();
    static void hideAst();
    static void showWallAst();
    static void showWallGameFeat();
    static void showInstAdfuri();  // its closing comes back as AdfuriPopClosed
    static void showInstAdmob();  // the picture book takes AdfuriPopClosed as its closing too
    static void dispAdfuri_btm();
    static void hideAdfuri_btm();
    static void dispAdmob_btm();
    static void hideAdmob_btm();
    static void showExitAID();          // a confirmed exit comes back as AndroidAidOnPush
    static void showDirectTapFinish();  // likewise
    static void ForceInitAndroid();
    // Opens a dialog; the answer comes back as AndAlertClosed(tag, 1..3 for button1..button3).
    // "NONE" as a button text means the dialog has no such button.
    static void Android_ALERT_SEND_IF(int tag, const char* title, const char* message, const char* button1,
                                      const char* button2, const char* button3);
};

class NativeCodeAstJni {
public:
    static void initAstJni();
    static void showAstJni();
    static void hideAstJni();
    static void showWallAstJni();
    static void showWallGameFeatJni();
    static void showInstAdfuriJni();
    static void showInstAdmobJni();
    static void dispAdfuri_btmJni();
    static void hideAdfuri_btmJni();
    static void dispAdmob_btmJni();
    static void hideAdmob_btmJni();
    static void showExitAIDJni();
    static void showDirectTapFinishJni();
    static void ForceInitAndroidJni();
    static void Android_ALERT_SEND_IFJni(int tag, const char* title, const char* message, const char* button1,
                                         const char* button2, const char* button3);
};

}  // namespace AstExt
