// JavaHost: the Java host classes in the process's embedded VM, driven from C++. Programs and
// tests use it to load the game library as an Android activity does and to play the phone's part:
// read what the game called, set the host's answers and queue the host's callbacks.
//
// Recorded calls (takeCallsJson) are a JSON array, oldest first:
//   [{"class":"com/vantorel/tombravel/tombravel","method":"launchUrl","args":["https://..."]},...]
// "args" are in the order of the Java signature and every one is a JSON string: texts as they
// came (JSON-escaped, non-ASCII characters as they are), ints in decimal ("1800", "-1"); a null
// text is JSON null.
//
// All calls belong on the engine thread, the thread that ticks the game. deliverQueued() makes the
// callbacks on that thread, or in the UI-thread mode on the host's own thread (and waits for it).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kelpo {

struct HostCall {
    std::string className;  // "com/vantorel/tombravel/tombravel" or ".../NativeCodeAst"
    std::string method;
    std::vector<std::optional<std::string>> args;  // nullopt for a null text
    bool operator==(const HostCall&) const = default;
};

// Parses the JSON of takeCallsJson(); nullopt when it is not of that shape.
std::optional<std::vector<HostCall>> parseHostCalls(const std::string& json);

class JavaHost {
public:
    struct Options {
        // Directories or jars holding com.vantorel.tombravel.*; empty: defaultClassPath().
        std::vector<std::string> classPath;
        std::vector<std::string> jvmOptions;  // e.g. "-Xcheck:jni"
        bool desktopMode = false;             // real dialogs, printed links and notifications
        // Every native callback made from the host's own thread, as a phone's UI thread would
        // (also -Dkelpo.host.uiThread=true, e.g. through JAVA_TOOL_OPTIONS).
        bool uiThreadCallbacks = false;
    };

    // $KELPO_HOST_CLASSPATH when set, else the classes this build compiled.
    static std::string defaultClassPath();

    // Starts the VM (or joins the one already running, whose class path then stays) and finds
    // the host class. Null, with the reason in `error`, when either fails.
    static std::unique_ptr<JavaHost> start(const Options& options, std::string* error = nullptr);
    ~JavaHost();

    // System.load(path) from the host class: the VM runs the library's JNI_OnLoad and binds the
    // host's native methods to its exports.
    bool loadLibrary(const std::string& path, std::string* error = nullptr);

    // Calls recorded since the last take ("[]" when none or when the host failed).
    std::string takeCallsJson();
    std::vector<HostCall> takeCalls();

    // The value an int-returning host method gives from now on ("SearchYTIntent_GO": default 1,
    // -1 = video app missing).
    void setAnswer(const std::string& method, int value);
    // Makes a host method throw after recording its call, as a broken host would.
    void setFailing(const std::string& method, bool fail);

    // Queues a native callback (e.g. "AndAlertClosed", {2, 1}) for the next deliverQueued();
    // false for an unknown method or the wrong number of arguments.
    bool queueNative(const std::string& method, const std::vector<int>& args = {});
    // Delivers what was queued before this call, on this thread; the number delivered. Call it
    // at the start of every tick.
    int deliverQueued();
    int queuedCount();

    void setDesktopMode(bool on);
    // A word of the desktop's dialogs ("exit.question", "ad.close", ...), in the game's language
    // from now on; false for a key the host does not have.
    bool setDesktopText(const std::string& key, const std::string& text);
    // A dialog of the desktop program's own, answered before it returns: the button chosen (1
    // for the first), 0 closed without one, -1 when nobody can be asked (no display).
    int askDesktop(const std::string& title, const std::string& message, const std::vector<std::string>& buttons);
    void setUiThreadMode(bool on);

private:
    struct Impl;
    explicit JavaHost(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace kelpo
