#include <cstdio>
#include <utility>

#include "desktop/dialog_words.h"
#include "desktop/game_host.h"
#include "engine/platform/JniHelper.h"
#include "game/app/jni_exports.h"
#include "host/jvm/JavaHost.h"
#include "tools/session_io/library_path.h"

namespace desktop {

namespace {

// -- Watching the callbacks -------------------------------------------------------------------------
// The host class's native methods are bound again to these, which tell the observer and then call
// the library's own exports: the callbacks stay exactly those the game gets, in their order.
CallbackObserver gObserver;

// The arguments are reported before the export runs, so whatever the game does in answer comes
// after the report.
void JNICALL watchedAlertClosed(JNIEnv* env, jclass cls, jint tag, jint button) {
    gObserver("AndAlertClosed", {tag, button});
    Java_com_vantorel_tombravel_tombravel_AndAlertClosed(env, cls, tag, button);
}
void JNICALL watchedTwitterNotInstall(JNIEnv* env, jclass cls, jint code) {
    gObserver("AndTwitterNotInstall", {code});
    Java_com_vantorel_tombravel_tombravel_AndTwitterNotInstall(env, cls, code);
}
// The four callbacks without arguments differ only in name and export.
template <void (*Export)(JNIEnv*, jclass), const char* Name>
void JNICALL watchedNoArguments(JNIEnv* env, jclass cls) {
    gObserver(Name, {});
    Export(env, cls);
}
// These are named arrays because a string literal cannot be a template argument, while the address
// of an array with static storage can.
constexpr char kAdfuriPopClosed[] = "AdfuriPopClosed";
constexpr char kAdfuriPopClosedEXITCancel[] = "AdfuriPopClosedEXITCancel";
constexpr char kAndroidSystemExitSoundStop[] = "AndroidSystemExitSoundStop";
constexpr char kAndroidAidOnPush[] = "AndroidAidOnPush";

// Makes one binding row for a Java method that takes nothing and returns void, which is what "()V"
// says. The casts are there because JNINativeMethod may declare its text fields without const.
template <void (*Export)(JNIEnv*, jclass), const char* Name>
JNINativeMethod noArguments() {
    return {const_cast<char*>(Name), const_cast<char*>("()V"),
            reinterpret_cast<void*>(&watchedNoArguments<Export, Name>)};
}

// The error pointer may be null; the result alone tells whether the callbacks are bound.
bool watchCallbacks(CallbackObserver observer, std::string* error) {
    JNIEnv* env = eng::JniHelper::getEnv();
    jclass host = env ? env->FindClass("com/vantorel/tombravel/tombravel") : nullptr;
    if (!host) {
        // A failed FindClass leaves a Java exception pending, and most JNI calls are not allowed
        // until it is cleared.
        if (env) eng::JniHelper::clearException(env);
        if (error) *error = "the host class is not reachable to watch its callbacks";
        return false;
    }
    // Names and signatures must match the native methods the Java class declares: "(II)V" takes
    // two ints and returns nothing. One row that does not match makes the registration fail.
    const JNINativeMethod methods[] = {
        {const_cast<char*>("AndAlertClosed"), const_cast<char*>("(II)V"), reinterpret_cast<void*>(&watchedAlertClosed)},
        {const_cast<char*>("AndTwitterNotInstall"), const_cast<char*>("(I)V"),
         reinterpret_cast<void*>(&watchedTwitterNotInstall)},
        noArguments<&Java_com_vantorel_tombravel_tombravel_AdfuriPopClosed, kAdfuriPopClosed>(),
        noArguments<&Java_com_vantorel_tombravel_tombravel_AdfuriPopClosedEXITCancel, kAdfuriPopClosedEXITCancel>(),
        noArguments<&Java_com_vantorel_tombravel_tombravel_AndroidSystemExitSoundStop, kAndroidSystemExitSoundStop>(),
        noArguments<&Java_com_vantorel_tombravel_tombravel_AndroidAidOnPush, kAndroidAidOnPush>(),
    };
    const bool ok = env->RegisterNatives(host, methods, jint(sizeof methods / sizeof methods[0])) == JNI_OK;
    if (!ok) eng::JniHelper::clearException(env);
    // Released by hand, as local references are otherwise freed only when a native method returns
    // to Java or the thread detaches.
    env->DeleteLocalRef(host);
    if (!ok && error) *error = "the host's callbacks could not be watched";
    if (ok) gObserver = std::move(observer);
    return ok;
}

// -- The host ---------------------------------------------------------------------------------------

class JvmGameHost : public GameHost {
public:
    explicit JvmGameHost(std::unique_ptr<kelpo::JavaHost> host) : host_(std::move(host)) {}

    void deliverQueued() override { host_->deliverQueued(); }

    HostRequests takeRequests() override {
        speakTheGamesLanguage();
        HostRequests requests;
        // Taking the calls every frame also keeps the host's record from growing without end.
        for (const kelpo::HostCall& call : host_->takeCalls()) {
            const std::string first = !call.args.empty() && call.args[0] ? *call.args[0] : std::string();
            if (call.method == "launchUrl") {
                requests.urls.push_back(first);
            } else if (call.method == "SearchYTIntent_GO") {
                std::printf("[host] video search: %s\n", first.c_str());
                std::fflush(stdout);
            } else if (call.method == "AppEND_REQUEST_FROM_KIRUS_GO") {
                requests.endApp = true;
            } else if (call.method == "openTweetDialog") {
                requests.tweeted = true;
            }
        }
        return requests;
    }

    void queueCallback(const std::string& method, const std::vector<int>& args) override {
        if (!host_->queueNative(method, args)) std::fprintf(stderr, "kelpo: the host refused %s\n", method.c_str());
    }

    int ask(const std::string& title, const std::string& message, const std::vector<std::string>& buttons) override {
        speakTheGamesLanguage();
        return host_->askDesktop(title, message, buttons);
    }

private:
    // The host's own dialogs follow the language the game has stored, also when the player
    // changes it in the settings; checked every frame, sent when it changed.
    void speakTheGamesLanguage() {
        const int type = dialogLanguageType();
        if (type == languageType_) return;
        languageType_ = type;
        const kelpo::DesktopTexts& w = dialogWords(type);
        const std::pair<const char*, const char*> texts[] = {
            {"exit.title", w.exitTitle}, {"exit.question", w.exitQuestion}, {"exit.leave", w.exitLeave},
            {"exit.stay", w.exitStay},   {"ad.title", w.adTitle},           {"ad.message", w.adMessage},
            {"ad.close", w.adClose},
        };
        for (const auto& [key, text] : texts) host_->setDesktopText(key, text);
    }

    std::unique_ptr<kelpo::JavaHost> host_;
    int languageType_ = 0;  // the language the host's words are in; 0: none sent yet
};

}  // namespace

// Gives null at the first step that fails, and the host started so far is destroyed with its
// pointer.
std::unique_ptr<GameHost> startJvmHost(bool headless, CallbackObserver observer, std::string* error) {
    kelpo::JavaHost::Options options;
    options.desktopMode = true;
    // Ctrl+C and the window manager's signals stay with the program, which saves before it ends.
    options.jvmOptions = {"-Xrs"};
    if (headless) options.jvmOptions.push_back("-Djava.awt.headless=true");
    std::unique_ptr<kelpo::JavaHost> host = kelpo::JavaHost::start(options, error);
    if (!host || !host->loadLibrary(session_io::kelpoLibraryPath(), error)) return nullptr;
    if (observer && !watchCallbacks(std::move(observer), error)) return nullptr;
    return std::make_unique<JvmGameHost>(std::move(host));
}

}  // namespace desktop
