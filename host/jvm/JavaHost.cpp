/*
 * Drives the static methods of one Java class through JNI and parses the JSON in which that class
 * hands over its recorded calls. start() brings up the VM, looks up the class and its method IDs
 * once into Impl, and only then builds a JavaHost, so the other methods use the stored IDs
 * unchecked. Each of those fetches the calling thread's environment, converts its arguments, makes
 * the call and passes through failed(), which clears and logs a Java exception. Without an
 * environment, or after an exception, callers get a neutral result such as false, 0, -1 or "[]".
 */
#include "host/jvm/JavaHost.h"

#include <jni.h>

#include <cstdlib>

#include "engine/platform/JniHelper.h"
#include "engine/platform/Log.h"
#include "game/bridge/java_text.h"
#include "host/jvm/EmbeddedJvm.h"

#ifndef KELPO_HOST_CLASSPATH
// Lets the file compile when the build passes no class path; defaultClassPath() falls back to this
// text.
#define KELPO_HOST_CLASSPATH ""
#endif

namespace kelpo {

using bridge::fromJavaString;
using bridge::toJavaString;

// == Parsing the recorded calls ===================================================================

namespace {

// Just enough JSON for the recorded calls: arrays, objects, strings and null.
class CallsParser {
public:
    explicit CallsParser(const std::string& text) : s_(text) {}

    // Reads the whole text as one array. The first mismatch ends the parse with nullopt, and the
    // calls read up to then are dropped.
    std::optional<std::vector<HostCall>> parse() {
        std::vector<HostCall> calls;
        if (!take('[')) return std::nullopt;
        // peek leaves the bracket in place, so that "[]" reaches the closing take below and gives
        // an empty list.
        if (!peek(']')) {
            do {
                HostCall call;
                if (!parseCall(call)) return std::nullopt;
                calls.push_back(std::move(call));
            } while (take(','));
        }
        if (!take(']')) return std::nullopt;
        // Only blanks may follow the closing bracket: "[] x" is rejected.
        skipSpace();
        if (i_ != s_.size()) return std::nullopt;
        return calls;
    }

private:
    // Takes the keys in any order. An object needs at least one key, since "{}" fails in
    // parseString; an unknown key is skipped if its value is a string, and a missing key leaves
    // its field as it was.
    bool parseCall(HostCall& call) {
        if (!take('{')) return false;
        do {
            std::optional<std::string> key = parseString();
            if (!key || !take(':')) return false;
            if (*key == "args") {
                if (!parseArgs(call.args)) return false;
            } else {
                std::optional<std::string> value = parseString();
                if (!value) return false;
                if (*key == "class") call.className = *value;
                else if (*key == "method") call.method = *value;
            }
        } while (take(','));
        return take('}');
    }

    bool parseArgs(std::vector<std::optional<std::string>>& args) {
        if (!take('[')) return false;
        if (take(']')) return true;
        do {
            // compare below reads at i_ directly, without the skipping that take and peek do.
            skipSpace();
            if (s_.compare(i_, 4, "null") == 0) {
                i_ += 4;
                args.emplace_back(std::nullopt);
                // In a do-while, continue goes to the condition, so the comma after a null is
                // still consumed.
                continue;
            }
            std::optional<std::string> value = parseString();
            if (!value) return false;
            args.emplace_back(std::move(value));
        } while (take(','));
        return take(']');
    }

    // Returns the unescaped text and leaves i_ just after the closing quote; nullopt when there is
    // no opening quote or the text ends too early.
    std::optional<std::string> parseString() {
        if (!take('"')) return std::nullopt;
        std::u16string escaped;  // \u escapes may pair up into one character
        std::string out;
        auto flush = [&] {
            out += bridge::utf16ToUtf8(escaped);
            escaped.clear();
        };
        while (i_ < s_.size() && s_[i_] != '"') {
            // Works byte by byte. Every byte of a multi-byte UTF-8 character is 0x80 or above, so
            // none is mistaken for a quote or backslash, and such text is copied unchanged.
            char c = s_[i_++];
            if (c != '\\') {
                flush();
                out.push_back(c);
                continue;
            }
            if (i_ >= s_.size()) return std::nullopt;
            char e = s_[i_++];
            if (e == 'u') {
                // All four digits must be there. This also keeps i_ from passing the end of the
                // text, which the compare in parseArgs relies on, as it throws for a start beyond
                // the end.
                if (i_ + 4 > s_.size()) return std::nullopt;
                escaped.push_back(static_cast<char16_t>(std::strtoul(s_.substr(i_, 4).c_str(), nullptr, 16)));
                i_ += 4;
                continue;
            }
            flush();
            switch (e) {
            case 'n': out.push_back('\n'); break;
            case 'r': out.push_back('\r'); break;
            case 't': out.push_back('\t'); break;
            case 'b': out.push_back('\b'); break;
            case 'f': out.push_back('\f'); break;
            default: out.push_back(e); break;  // \" \\ \/
            }
        }
        flush();
        // Fails when the loop stopped at the end of the text instead of at a quote.
        if (!take('"')) return std::nullopt;
        return out;
    }

    void skipSpace() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\t' || s_[i_] == '\r')) ++i_;
    }
    // Consumes blanks but not the character itself, so a caller can test for one token and then
    // try another.
    bool peek(char c) {
        skipSpace();
        return i_ < s_.size() && s_[i_] == c;
    }
    bool take(char c) {
        if (!peek(c)) return false;
        ++i_;
        return true;
    }

    // A reference, so the text must outlive the parser; parseHostCalls uses both within one
    // expression.
    const std::string& s_;
    size_t i_ = 0;
};

}  // namespace

std::optional<std::vector<HostCall>> parseHostCalls(const std::string& json) { return CallsParser(json).parse(); }

// == The host class ================================================================================

namespace {

const char* kTag = "JavaHost";
// Written with slashes, the form FindClass expects, not with the dots of Java source.
const char* kHostClass = "com/vantorel/tombravel/tombravel";

// Clears a pending Java exception and says whether there was one.
bool failed(JNIEnv* env, const char* what) {
    if (!eng::JniHelper::clearException(env)) return false;
    eng::logError(kTag, "%s failed in the Java host", what);
    return true;
}

}  // namespace

// The class and method IDs that bind() fills in. Method IDs are valid only while their class stays
// loaded, which the global reference ensures. There is no destructor here: the owner must release
// that reference.
struct JavaHost::Impl {
    jclass host = nullptr;  // a global reference
    jmethodID loadLibrary = nullptr, takeCallsJson = nullptr, setAnswer = nullptr, setFailing = nullptr,
              queueNative = nullptr, deliverQueued = nullptr, queuedCount = nullptr, setDesktopMode = nullptr,
              setDesktopText = nullptr, askDesktop = nullptr, setUiThreadMode = nullptr;

    // Fetched anew for each call, because a JNIEnv belongs to one thread.
    JNIEnv* env() const { return eng::EmbeddedJvm::env(); }

    // On failure host may already be set, so the caller has to release it.
    bool bind(JNIEnv* env, std::string* error) {
        jclass local = env->FindClass(kHostClass);
        if (!local) {
            // A failed lookup leaves an exception pending, and most JNI functions must not be
            // called until it is cleared.
            eng::JniHelper::clearException(env);
            if (error) *error = std::string("the Java host class ") + kHostClass + " is not on the class path";
            return false;
        }
        // The local reference from FindClass would not outlast the current native frame or work on
        // another thread.
        host = static_cast<jclass>(env->NewGlobalRef(local));
        env->DeleteLocalRef(local);
        struct Entry {
            jmethodID* id;
            const char* name;
            const char* signature;
        };
        // Each signature must match the Java method exactly: "(Ljava/lang/String;[I)Z" takes a
        // String and an int array and returns a boolean. The return type also fixes which
        // CallStatic...Method the code below must use, so change both together.
        const Entry entries[] = {
            {&loadLibrary, "loadLibrary", "(Ljava/lang/String;)V"},
            {&takeCallsJson, "takeCallsJson", "()Ljava/lang/String;"},
            {&setAnswer, "setAnswer", "(Ljava/lang/String;I)V"},
            {&setFailing, "setFailing", "(Ljava/lang/String;Z)V"},
            {&queueNative, "queueNative", "(Ljava/lang/String;[I)Z"},
            {&deliverQueued, "deliverQueued", "()I"},
            {&queuedCount, "queuedCount", "()I"},
            {&setDesktopMode, "setDesktopMode", "(Z)V"},
            {&setDesktopText, "setDesktopText", "(Ljava/lang/String;Ljava/lang/String;)Z"},
            {&askDesktop, "askDesktop", "(Ljava/lang/String;Ljava/lang/String;[Ljava/lang/String;)I"},
            {&setUiThreadMode, "setUiThreadMode", "(Z)V"},
        };
        for (const Entry& e : entries) {
            *e.id = env->GetStaticMethodID(host, e.name, e.signature);
            if (!*e.id) {
                eng::JniHelper::clearException(env);
                if (error) *error = std::string("the Java host lacks its control method ") + e.name;
                return false;
            }
        }
        return true;
    }
};

JavaHost::JavaHost(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

JavaHost::~JavaHost() {
    // Releases the class reference only; the VM keeps running.
    if (JNIEnv* env = impl_->env(); env && impl_->host) env->DeleteGlobalRef(impl_->host);
}

std::string JavaHost::defaultClassPath() {
    // A variable that is set but empty counts as unset.
    if (const char* path = std::getenv("KELPO_HOST_CLASSPATH"); path && *path) return path;
    return KELPO_HOST_CLASSPATH;
}

std::unique_ptr<JavaHost> JavaHost::start(const Options& options, std::string* error) {
    eng::JvmOptions jvm;
    // The default goes in as a single entry even if it lists several paths; the entries are joined
    // with ':' anyway, so "a.jar:b.jar" comes out the same.
    jvm.classPath = options.classPath.empty() ? std::vector<std::string>{defaultClassPath()} : options.classPath;
    jvm.extraOptions = options.jvmOptions;
    if (!eng::EmbeddedJvm::start(jvm, error)) return nullptr;
    JNIEnv* env = eng::EmbeddedJvm::env();
    if (!env) {
        if (error) *error = "this thread has no Java environment";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    if (!impl->bind(env, error)) {
        // No JavaHost exists yet whose destructor would do this.
        if (impl->host) env->DeleteGlobalRef(impl->host);
        eng::logError(kTag, "%s", error ? error->c_str() : "cannot bind the Java host");
        return nullptr;
    }
    std::unique_ptr<JavaHost> host(new JavaHost(std::move(impl)));
    // The modes are only ever switched on here. A false option makes no call, so a mode the Java
    // side was started with is left alone.
    if (options.desktopMode) host->setDesktopMode(true);
    if (options.uiThreadCallbacks) host->setUiThreadMode(true);
    return host;
}

bool JavaHost::loadLibrary(const std::string& path, std::string* error) {
    JNIEnv* env = impl_->env();
    if (!env) return false;
    jstring jpath = toJavaString(env, path.c_str());
    env->CallStaticVoidMethod(impl_->host, impl_->loadLibrary, jpath);
    // DeleteLocalRef is among the few JNI functions allowed while an exception is pending, so it
    // may come before the check.
    if (jpath) env->DeleteLocalRef(jpath);
    // The Java method returns nothing, so an exception is the only sign of failure.
    if (failed(env, "loading the game library")) {
        if (error) *error = "the Java host could not load " + path;
        return false;
    }
    return true;
}

std::string JavaHost::takeCallsJson() {
    JNIEnv* env = impl_->env();
    if (!env) return "[]";
    auto text = static_cast<jstring>(env->CallStaticObjectMethod(impl_->host, impl_->takeCallsJson));
    // Checked before the result is used, since the returned reference means nothing after an
    // exception.
    if (failed(env, "takeCallsJson")) return "[]";
    std::string json = fromJavaString(env, text);
    if (text) env->DeleteLocalRef(text);
    return json.empty() ? "[]" : json;
}

std::vector<HostCall> JavaHost::takeCalls() {
    const std::string json = takeCallsJson();
    std::optional<std::vector<HostCall>> calls = parseHostCalls(json);
    if (!calls) {
        // Unreadable text counts as no calls; it is logged whole because no other copy is kept
        // here.
        eng::logError(kTag, "recorded calls are not readable: %s", json.c_str());
        return {};
    }
    return *calls;
}

void JavaHost::setAnswer(const std::string& method, int value) {
    JNIEnv* env = impl_->env();
    if (!env) return;
    jstring name = toJavaString(env, method.c_str());
    env->CallStaticVoidMethod(impl_->host, impl_->setAnswer, name, static_cast<jint>(value));
    if (name) env->DeleteLocalRef(name);
    failed(env, "setAnswer");
}

void JavaHost::setFailing(const std::string& method, bool fail) {
    JNIEnv* env = impl_->env();
    if (!env) return;
    jstring name = toJavaString(env, method.c_str());
    env->CallStaticVoidMethod(impl_->host, impl_->setFailing, name, static_cast<jboolean>(fail));
    if (name) env->DeleteLocalRef(name);
    failed(env, "setFailing");
}

bool JavaHost::queueNative(const std::string& method, const std::vector<int>& args) {
    JNIEnv* env = impl_->env();
    if (!env) return false;
    jstring name = toJavaString(env, method.c_str());
    jintArray values = env->NewIntArray(static_cast<jsize>(args.size()));
    // Stays false if the array cannot be allocated; the exception this leaves pending is then
    // cleared by failed() below.
    jboolean queued = JNI_FALSE;
    if (values) {
        std::vector<jint> copy(args.begin(), args.end());
        env->SetIntArrayRegion(values, 0, static_cast<jsize>(copy.size()), copy.data());
        queued = env->CallStaticBooleanMethod(impl_->host, impl_->queueNative, name, values);
        env->DeleteLocalRef(values);
    }
    if (name) env->DeleteLocalRef(name);
    if (failed(env, "queueNative")) return false;
    // Reached without an exception, so a false here is the host's own answer and not a breakdown.
    if (!queued) eng::logWarn(kTag, "the host does not know the callback %s with %zu arguments", method.c_str(), args.size());
    return queued == JNI_TRUE;
}

int JavaHost::deliverQueued() {
    JNIEnv* env = impl_->env();
    if (!env) return 0;
    const jint delivered = env->CallStaticIntMethod(impl_->host, impl_->deliverQueued);
    // After an exception the returned number is meaningless, hence 0.
    return failed(env, "deliverQueued") ? 0 : delivered;
}

int JavaHost::queuedCount() {
    JNIEnv* env = impl_->env();
    if (!env) return 0;
    const jint count = env->CallStaticIntMethod(impl_->host, impl_->queuedCount);
    return failed(env, "queuedCount") ? 0 : count;
}

void JavaHost::setDesktopMode(bool on) {
    JNIEnv* env = impl_->env();
    if (!env) return;
    env->CallStaticVoidMethod(impl_->host, impl_->setDesktopMode, static_cast<jboolean>(on));
    failed(env, "setDesktopMode");
}

bool JavaHost::setDesktopText(const std::string& key, const std::string& text) {
    JNIEnv* env = impl_->env();
    if (!env) return false;
    jstring jkey = toJavaString(env, key.c_str());
    jstring jtext = toJavaString(env, text.c_str());
    const jboolean set = env->CallStaticBooleanMethod(impl_->host, impl_->setDesktopText, jkey, jtext);
    if (jkey) env->DeleteLocalRef(jkey);
    if (jtext) env->DeleteLocalRef(jtext);
    // failed() stands first so that it runs, and clears any exception, whatever the Java method
    // returned.
    return !failed(env, "setDesktopText") && set == JNI_TRUE;
}

int JavaHost::askDesktop(const std::string& title, const std::string& message, const std::vector<std::string>& buttons) {
    JNIEnv* env = impl_->env();
    if (!env) return -1;
    jclass stringClass = env->FindClass("java/lang/String");
    jobjectArray labels = stringClass ? env->NewObjectArray(static_cast<jsize>(buttons.size()), stringClass, nullptr) : nullptr;
    if (stringClass) env->DeleteLocalRef(stringClass);
    // Covers both a failed class lookup and a failed allocation.
    if (!labels) {
        failed(env, "askDesktop");
        return -1;
    }
    for (size_t i = 0; i < buttons.size(); ++i) {
        jstring label = toJavaString(env, buttons[i].c_str());
        env->SetObjectArrayElement(labels, static_cast<jsize>(i), label);
        // The array holds its own reference to the label. Freeing ours in each round keeps local
        // references from piling up with the number of buttons.
        if (label) env->DeleteLocalRef(label);
    }
    jstring jtitle = toJavaString(env, title.c_str());
    jstring jmessage = toJavaString(env, message.c_str());
    const jint chosen = env->CallStaticIntMethod(impl_->host, impl_->askDesktop, jtitle, jmessage, labels);
    if (jtitle) env->DeleteLocalRef(jtitle);
    if (jmessage) env->DeleteLocalRef(jmessage);
    env->DeleteLocalRef(labels);
    // -1 keeps a failure apart from 0, a dialog closed without a choice.
    return failed(env, "askDesktop") ? -1 : chosen;
}

void JavaHost::setUiThreadMode(bool on) {
    JNIEnv* env = impl_->env();
    if (!env) return;
    env->CallStaticVoidMethod(impl_->host, impl_->setUiThreadMode, static_cast<jboolean>(on));
    // The result is not needed, but the call is: it clears the exception before the next JNI call.
    failed(env, "setUiThreadMode");
}

}  // namespace kelpo
