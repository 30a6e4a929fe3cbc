// JniHelper: the process's Java VM and the lookups the game's bridge makes through it.
// JNI's types are only declared here, exactly as jni.h declares them, so that both headers may
// be included together. The JDK's jni.h and the NDK's name the VM and environment structs
// differently, hence the two spellings. The engine is built with JNI only when KELPO_HAVE_JNI is
// defined; without it every lookup fails cleanly.
#pragma once

#if defined(__ANDROID__)
struct _JavaVM;
struct _JNIEnv;
typedef _JavaVM JavaVM;
typedef _JNIEnv JNIEnv;
#else
struct JavaVM_;
struct JNIEnv_;
typedef JavaVM_ JavaVM;
typedef JNIEnv_ JNIEnv;
#endif
class _jobject;
class _jclass;
struct _jmethodID;
typedef _jclass* jclass;
typedef struct _jmethodID* jmethodID;

namespace eng {

struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;  // a local reference: the caller deletes it after the call
    jmethodID methodID = nullptr;
};

class JniHelper {
public:
    // Stored from JNI_OnLoad or by the program that created the VM.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();

    // The calling thread's environment; a thread the VM does not know yet is attached, and
    // detached again when it ends. Null without a VM.
    static JNIEnv* getEnv();

    // Looks a class up now and keeps it for the rest of the process (a global reference), with
    // the ids of its methods as they are asked for. Call it from JNI_OnLoad, where the class
    // loader of the app is in effect: a thread the library attaches itself sees only the system
    // class loader, where FindClass finds none of the app's classes. False (logged) when the class
    // is missing; lookups of it then fall back to FindClass. One VM per process: the classes stay.
    static bool preloadClass(const char* className);

    // The class as a new local reference (the caller deletes it): a preloaded one, else FindClass
    // from this thread. Null, with no exception pending, when there is none.
    static jclass findClass(JNIEnv* env, const char* className);
    // The static method of `cls` (the class named `className`), remembered for a preloaded class,
    // found or missing. Null, with no exception pending, when there is none.
    static jmethodID getStaticMethodID(JNIEnv* env, jclass cls, const char* className, const char* methodName,
                                       const char* signature);

    // Finds a static method (findClass, then getStaticMethodID). On failure no Java exception is
    // left pending, no reference is left behind and a missing class or method is logged once.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);

    // Logs (as a warning) and clears a pending Java exception; true when there was one. Call it
    // after every call into Java so that a throwing method never breaks the next call.
    static bool clearException(JNIEnv* env);
};

}  // namespace eng
