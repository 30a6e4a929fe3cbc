package com.vantorel.tombravel;

/**
 * The app's activity class as the game library sees it: the static methods the library calls,
 * the native methods it exports, and the controls a desktop program or test uses to play the
 * phone's part (recorded calls, answers, queued callbacks).
 *
 * <p>Each host method is on one line of its own: the build derives a variant of this class
 * without a given method from this file, to check how the library copes with an older host.
 */
public final class tombravel {
    static final String CLASS = "com/vantorel/tombravel/tombravel";

    private tombravel() {}

    private static void call(String method, Object... args) {
        CallLog.record(CLASS, method, args);
        HostAnswers.failIfAsked(method);
    }

    // -- Native methods of the game library ------------------------------------------------------

    public static native void AndAlertClosed(int tag, int button);
    public static native void AndTwitterNotInstall(int code);
    public static native void AdfuriPopClosed();
    public static native void AdfuriPopClosedEXITCancel();
    public static native void AndroidSystemExitSoundStop();
    public static native void AndroidAidOnPush();
    /** A stored setting as of the game's last flush, from any thread; the default when absent. */
    public static native int nativeGetInt(String key, int defaultValue);
    public static native float nativeGetFloat(String key, float defaultValue);
    public static native double nativeGetDouble(String key, double defaultValue);

    // -- Methods the game library calls --------------------------------------------------------------

    public static void launchUrl(String url) { call("launchUrl", url); DesktopHost.report("open " + url); }
    /** -1 when the video app is missing, any other value when the search started. */
    public static int SearchYTIntent_GO(String query) { call("SearchYTIntent_GO", query); return HostAnswers.get("SearchYTIntent_GO", 1); }
    public static void openTweetDialog(String text, String imagePath) { call("openTweetDialog", text, imagePath); DesktopHost.tweet(text, imagePath); }
    public static void AppEND_REQUEST_FROM_KIRUS_GO() { call("AppEND_REQUEST_FROM_KIRUS_GO"); DesktopHost.report("the game asks to end the app"); }
    public static void sendAppView_GOOGLE(String screen) { call("sendAppView_GOOGLE", screen); }
    public static void sendEvent_GOOGLE(String category, String action, String label, int value) { call("sendEvent_GOOGLE", category, action, label, value); }
    public static void showLocalNotification(String text, int seconds, int a, int sound) { call("showLocalNotification", text, seconds, a, sound); DesktopHost.report("notification in " + seconds + " s: " + text); }
    public static void AndInfoLocalNotification(String text, int seconds, int b, int sound, int enabled) { call("AndInfoLocalNotification", text, seconds, b, sound, enabled); }
    public static void cancelLocalNotification(int number) { call("cancelLocalNotification", number); }

    // -- Controls for desktop programs and tests -------------------------------------------------

    /** Loads the game library as an activity does; the VM then runs its JNI_OnLoad. */
    public static void loadLibrary(String path) {
        System.load(path);
    }

    /** The calls since the last take, as a JSON array (shape in CallLog). */
    public static String takeCallsJson() {
        return CallLog.take();
    }

    /** The value an int-returning host method gives from now on (e.g. SearchYTIntent_GO -1). */
    public static void setAnswer(String method, int value) {
        HostAnswers.set(method, value);
    }

    /** Makes a host method throw after recording its call, as a broken host would. */
    public static void setFailing(String method, boolean fail) {
        HostAnswers.setFailing(method, fail);
    }

    /** Queues a native callback for the next deliverQueued(); false for an unknown one. */
    public static boolean queueNative(String method, int[] args) {
        return NativeQueue.add(method, args);
    }

    /** Runs the queued callbacks on the calling (engine) thread; the number delivered. */
    public static int deliverQueued() {
        return NativeQueue.deliver();
    }

    public static int queuedCount() {
        return NativeQueue.size();
    }

    /** A word of the desktop's dialogs in the game's language ("exit.question", ...); false for an unknown key. */
    public static boolean setDesktopText(String key, String text) {
        return DesktopHost.setText(key, text);
    }

    /** A question of the desktop program's own: the button chosen (1..), 0 closed, -1 nobody to ask. */
    public static int askDesktop(String title, String message, String[] buttons) {
        return DesktopHost.ask(title, message, buttons);
    }

    /** Every native callback made from the host's own thread, as a phone's UI thread would. */
    public static void setUiThreadMode(boolean on) {
        UiThread.setEnabled(on);
    }

    /** Real dialogs and printed reports instead of silence. */
    public static void setDesktopMode(boolean on) {
        DesktopHost.setEnabled(on);
    }
}
