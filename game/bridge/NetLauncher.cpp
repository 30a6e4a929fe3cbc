#include "game/bridge/NetLauncher.h"

#include <jni.h>

#include "engine/platform/JniHelper.h"
#include "engine/platform/Log.h"
#include "game/bridge/host_classes.h"
#include "game/bridge/java_call.h"

namespace NativeExt {
namespace {

const char* kTag = "NetLauncher";
const char* const kClass = kelpo::bridge::kActivityClass;

using kelpo::bridge::JavaReturn;

// The activity method's lookup, made here rather than through the engine's so that each failing
// step is logged under this class's tag. Nothing is left pending or referenced on failure.
bool lookupActivityMethod(const char* method, const char* signature, eng::JniMethodInfo& info) {
    info = eng::JniMethodInfo{};
    JavaVM* vm = eng::JniHelper::getJavaVM();
    if (!vm) {
        eng::logDebug(kTag, "no Java VM: %s skipped", method);
        return false;
    }
    JNIEnv* env = nullptr;
    const jint rc = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
    if (rc != JNI_OK) {
        // A thread the VM does not know yet is the ordinary case; anything else is an error.
        if (rc == JNI_EDETACHED) eng::logDebug(kTag, "GetEnv: thread not attached");
        else eng::logError(kTag, "GetEnv failed (%d)", static_cast<int>(rc));
        // The engine attaches the thread and detaches it again when the thread ends.
        env = eng::JniHelper::getEnv();
        if (!env) eng::logError(kTag, "AttachCurrentThread failed");
    }
    if (!env) return false;

    // The class JNI_OnLoad kept, so that a thread the library attached (system class loader only)
    // finds it too.
    jclass cls = eng::JniHelper::findClass(env, kClass);
    if (!cls) {
        eng::logError(kTag, "class %s not found: %s skipped", kClass, method);
        return false;
    }
    jmethodID id = eng::JniHelper::getStaticMethodID(env, cls, kClass, method, signature);
    if (!id) {
        env->DeleteLocalRef(cls);
        eng::logError(kTag, "method %s%s not found: call skipped", method, signature);
        return false;
    }
    info = eng::JniMethodInfo{env, cls, id};
    return true;
}

int callActivity(const char* method, const char* signature, JavaReturn kind,
                 std::initializer_list<kelpo::bridge::JavaArg> args = {}) {
    eng::JniMethodInfo info;
    // A failed lookup gives the same 0 as a void call, so only the log tells them apart.
    if (!lookupActivityMethod(method, signature, info)) return 0;
    return kelpo::bridge::invokeStatic(info, kind, args);
}

}  // namespace

void NetLauncher::launchUrl(const char* url) {
    eng::logDebug(kTag, "launchUrl %s", url ? url : "(null)");
    launchUrlJNI(url);
}

int NetLauncher::SearchYTIntent(const char* query) {
    eng::logDebug(kTag, "SearchYTIntent %s", query ? query : "(null)");
    return SearchYTIntentJNI(query);
}

void NetLauncher::tweetUrlPic(const char* text, const char* imagePath) {
    eng::logDebug(kTag, "tweetUrlPic %s", imagePath ? imagePath : "(null)");
    // The log line above shows only the picture path; the tweet's text goes to Java unlogged.
    tweetPicJNI(text, imagePath);
}

void NetLauncher::AppEND_REQUEST_FROM_KIRUS() {
    eng::logDebug(kTag, "AppEND_REQUEST_FROM_KIRUS");
    AppEND_REQUEST_FROM_KIRUSJNI();
}

void launchUrlJNI(const char* url) {
    eng::logDebug(kTag, "launchUrlJNI");
    callActivity("launchUrl", "(Ljava/lang/String;)V", JavaReturn::Void, {url});
}

int SearchYTIntentJNI(const char* query) {
    eng::logDebug(kTag, "SearchYTIntentJNI");
    const int result = callActivity("SearchYTIntent_GO", "(Ljava/lang/String;)I", JavaReturn::Int, {query});
    eng::logDebug(kTag, "SearchYTIntent_GO gave %d", result);
    return result;
}

void tweetPicJNI(const char* text, const char* imagePath) {
    eng::logDebug(kTag, "tweetPicJNI");
    callActivity("openTweetDialog", "(Ljava/lang/String;Ljava/lang/String;)V", JavaReturn::Void, {text, imagePath});
}

void AppEND_REQUEST_FROM_KIRUSJNI() {
    eng::logDebug(kTag, "AppEND_REQUEST_FROM_KIRUSJNI");
    callActivity("AppEND_REQUEST_FROM_KIRUS_GO", "()V", JavaReturn::Void);
}

}  // namespace NativeExt
