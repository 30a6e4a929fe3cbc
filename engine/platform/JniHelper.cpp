#include "engine/platform/JniHelper.h"

#include <atomic>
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
    void* env = nullptr;
    jint rc = vm->GetEnv(&env, JNI_VERSION_1_4);
    if (rc == JNI_OK) return static_cast<JNIEnv*>(env);
    if (rc != JNI_EDETACHED) {
        logError(kTag, "GetEnv failed (%d)", static_cast<int>(rc));
        return nullptr;
    }
    // Android's header takes a JNIEnv**, the JDK's a void**.
    JNIEnv* attached = nullptr;
#ifdef __ANDROID__
    jint attachRc = vm->AttachCurrentThread(&attached, nullptr);
#else
    jint attachRc = vm->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr);
#endif
    if (attachRc != JNI_OK) {
        logError(kTag, "cannot attach this thread to the Java VM");
        return nullptr;
    }
    t_attached.vm = vm;
    return attached;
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
    jclass cls = env->FindClass(className);
    if (!cls) {
        clearPending(env, LogLevel::Debug);
        reportMissingOnce(std::string("class ") + className);
        return false;
    }
    jmethodID method = env->GetStaticMethodID(cls, methodName, signature);
    if (!method) {
        clearPending(env, LogLevel::Debug);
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

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName, const char*) {
    info = JniMethodInfo{};
    logDebug(kTag, "built without JNI: %s.%s skipped", className ? className : "?", methodName ? methodName : "?");
    return false;
}

bool JniHelper::clearException(JNIEnv*) { return false; }

#endif

}  // namespace eng
