#include "engine/platform/JniHelper.h"

#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "engine/platform/Log.h"

#ifdef KELPO_HAVE_JNI
#include <jni.h>
#endif

namespace eng {
namespace {

const char* kTag = "JniHelper";
std::atomic<JavaVM*> g_vm{nullptr};

#ifdef KELPO_HAVE_JNI
// Detaches a thread that getEnv() attached when that thread ends; a thread left attached would
// keep its Java thread object alive for the rest of the process.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread t_attached;

// "java.lang.NumberFormatException: For input string: ..." from the throwable itself; empty
// when that fails (the failure is cleared too).
std::string describe(JNIEnv* env, jthrowable error) {
    std::string text;
    jclass objectClass = env->FindClass("java/lang/Object");
    jmethodID toString = objectClass ? env->GetMethodID(objectClass, "toString", "()Ljava/lang/String;") : nullptr;
    jstring s = toString ? static_cast<jstring>(env->CallObjectMethod(error, toString)) : nullptr;
    if (env->ExceptionCheck()) env->ExceptionClear();
    if (s) {
        const char* chars = env->GetStringUTFChars(s, nullptr);
        if (chars) {
            text = chars;
            env->ReleaseStringUTFChars(s, chars);
        }
        env->DeleteLocalRef(s);
    }
    if (objectClass) env->DeleteLocalRef(objectClass);
    return text;
}

// Clears a pending exception and logs it at `level`; true when there was one.
bool clearPending(JNIEnv* env, LogLevel level) {
    if (!env || !env->ExceptionCheck()) return false;
    jthrowable error = env->ExceptionOccurred();
    env->ExceptionClear();
    if (level >= logLevel()) {
        std::string text = error ? describe(env, error) : std::string();
        (level >= LogLevel::Warn ? logWarn : logDebug)(kTag, "Java exception cleared: %s",
                                                        text.empty() ? "(no description)" : text.c_str());
    }
    if (error) env->DeleteLocalRef(error);
    return true;
}

// AttachCurrentThread takes a void** in the JDK's jni.h and a JNIEnv** in Android's: the slot
// converts to whichever the header declares.
class EnvSlot {
public:
    explicit EnvSlot(JNIEnv** env) : env_(env) {}
    operator JNIEnv**() const { return env_; }
    operator void**() const { return reinterpret_cast<void**>(env_); }

private:
    JNIEnv** env_;
};

// The classes JNI_OnLoad looked up (global references, never deleted: the VM outlives the
// library) and the method ids asked of them, a missing one as null. Any thread may look up.
struct ClassCache {
    std::mutex mutex;
    std::map<std::string, jclass> classes;
    std::map<std::string, jmethodID> methods;  // "class.name(signature)"
};
ClassCache& cache() {
    static ClassCache c;
    return c;
}

// A host without some method is normal (the game skips the call), and the game may ask every
// frame: say so once per method.
void reportMissingOnce(const std::string& what) {
    static std::mutex mutex;
    static std::set<std::string> reported;
    std::lock_guard<std::mutex> lock(mutex);
    if (reported.insert(what).second) logWarn(kTag, "%s not found; calls to it are skipped", what.c_str());
}
#endif

}  // namespace

void JniHelper::setJavaVM(JavaVM* vm) { g_vm.store(vm); }
JavaVM* JniHelper::getJavaVM() { return g_vm.load(); }

#ifdef KELPO_HAVE_JNI

JNIEnv* JniHelper::getEnv() {
    JavaVM* vm = g_vm.load();
    if (!vm) return nullptr;
    void* found = nullptr;
    jint rc = vm->GetEnv(&found, JNI_VERSION_1_4);
    if (rc == JNI_OK) return static_cast<JNIEnv*>(found);
    if (rc != JNI_EDETACHED) {
        logError(kTag, "GetEnv failed (%d)", static_cast<int>(rc));
        return nullptr;
    }
    JNIEnv* env = nullptr;
    if (vm->AttachCurrentThread(EnvSlot(&env), nullptr) != JNI_OK || !env) {
        logError(kTag, "cannot attach this thread to the Java VM");
        return nullptr;
    }
    t_attached.vm = vm;
    return env;
}

bool JniHelper::preloadClass(const char* className) {
    if (!className) return false;
    JNIEnv* env = getEnv();
    if (!env) {
        logDebug(kTag, "no Java VM: class %s not preloaded", className);
        return false;
    }
    jclass local = env->FindClass(className);
    if (!local) {
        clearPending(env, LogLevel::Debug);
        logWarn(kTag, "class %s not found at load; calls to it are looked up from the calling thread", className);
        return false;
    }
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    if (!global) {
        clearPending(env, LogLevel::Warn);
        return false;
    }
    ClassCache& c = cache();
    std::lock_guard<std::mutex> lock(c.mutex);
    auto [it, inserted] = c.classes.try_emplace(className, global);
    if (!inserted) env->DeleteGlobalRef(global);  // loaded twice: the first stays
    return true;
}

jclass JniHelper::findClass(JNIEnv* env, const char* className) {
    if (!env || !className) return nullptr;
    jclass preloaded = nullptr;
    {
        ClassCache& c = cache();
        std::lock_guard<std::mutex> lock(c.mutex);
        if (auto it = c.classes.find(className); it != c.classes.end()) preloaded = it->second;
    }
    jclass cls = preloaded ? static_cast<jclass>(env->NewLocalRef(preloaded)) : env->FindClass(className);
    if (!cls) clearPending(env, LogLevel::Debug);
    return cls;
}

jmethodID JniHelper::getStaticMethodID(JNIEnv* env, jclass cls, const char* className, const char* methodName,
                                       const char* signature) {
    if (!env || !cls || !className || !methodName || !signature) return nullptr;
    ClassCache& c = cache();
    const std::string key = std::string(className) + "." + methodName + signature;
    bool cacheable = false;
    {
        std::lock_guard<std::mutex> lock(c.mutex);
        if (auto it = c.methods.find(key); it != c.methods.end()) return it->second;
        cacheable = c.classes.count(className) > 0;
    }
    jmethodID method = env->GetStaticMethodID(cls, methodName, signature);
    if (!method) clearPending(env, LogLevel::Debug);
    if (cacheable) {
        std::lock_guard<std::mutex> lock(c.mutex);
        c.methods.emplace(key, method);
    }
    return method;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature) {
    info = JniMethodInfo{};
    if (!className || !methodName || !signature) return false;
    JNIEnv* env = getEnv();
    if (!env) {
        logDebug(kTag, "no Java VM: %s.%s skipped", className, methodName);
        return false;
    }
    jclass cls = findClass(env, className);
    if (!cls) {
        reportMissingOnce(std::string("class ") + className);
        return false;
    }
    jmethodID method = getStaticMethodID(env, cls, className, methodName, signature);
    if (!method) {
        env->DeleteLocalRef(cls);
        reportMissingOnce(std::string("static method ") + className + "." + methodName + signature);
        return false;
    }
    info = JniMethodInfo{env, cls, method};
    return true;
}

bool JniHelper::clearException(JNIEnv* env) { return clearPending(env, LogLevel::Warn); }

#else  // built without JNI: there is never a VM to call

JNIEnv* JniHelper::getEnv() { return nullptr; }

bool JniHelper::preloadClass(const char*) { return false; }

jclass JniHelper::findClass(JNIEnv*, const char*) { return nullptr; }

jmethodID JniHelper::getStaticMethodID(JNIEnv*, jclass, const char*, const char*, const char*) { return nullptr; }

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName, const char*) {
    info = JniMethodInfo{};
    logDebug(kTag, "built without JNI: %s.%s skipped", className ? className : "?", methodName ? methodName : "?");
    return false;
}

bool JniHelper::clearException(JNIEnv*) { return false; }

#endif

}  // namespace eng
