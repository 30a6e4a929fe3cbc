package com.vantorel.tombravel;

/**
 * The advertising and alert side of the host. The networks themselves are not part of the
 * desktop host: every call is recorded; in desktop mode alerts open as dialogs and full-screen
 * advertisements as a stand-in that reports its closing.
 */
public final class NativeCodeAst {
    static final String CLASS = "com/vantorel/tombravel/NativeCodeAst";

    private NativeCodeAst() {}

    private static void call(String method, Object... args) {
        CallLog.record(CLASS, method, args);
        HostAnswers.failIfAsked(method);
    }

    public static void initAstJni() { call("initAstJni"); }
    public static void showAstJni() { call("showAstJni"); }
    public static void hideAstJni() { call("hideAstJni"); }
    public static void showWallAstJni() { call("showWallAstJni"); DesktopHost.showAdvertisement("offer wall"); }
    public static void showWallGameFeatJni() { call("showWallGameFeatJni"); DesktopHost.showAdvertisement("offer wall"); }
    public static void showInstAdfuriJni() { call("showInstAdfuriJni"); DesktopHost.showAdvertisement("interstitial"); }
    public static void showInstAdmobJni() { call("showInstAdmobJni"); DesktopHost.showAdvertisement("interstitial"); }
    public static void dispAdfuri_btmJni() { call("dispAdfuri_btmJni"); }
    public static void hideAdfuri_btmJni() { call("hideAdfuri_btmJni"); }
    public static void dispAdmob_btmJni() { call("dispAdmob_btmJni"); }
    public static void hideAdmob_btmJni() { call("hideAdmob_btmJni"); }
    public static void showExitAIDJni() {
        call("showExitAIDJni");
        DesktopHost.confirmExit();
    }

    public static void showDirectTapFinishJni() {
        call("showDirectTapFinishJni");
        DesktopHost.confirmExit();
    }
    public static void ForceInitAndroidJni() { call("ForceInitAndroidJni"); }

    /** "NONE" in a button position means the dialog has no such button. */
    public static void Android_ALERT_SEND_IFJni(String tag, String title, String message, String button1,
            String button2, String button3) {
        call("Android_ALERT_SEND_IFJni", tag, title, message, button1, button2, button3);
        DesktopHost.showAlert(tag, title, message, button1, button2, button3);
    }
}
