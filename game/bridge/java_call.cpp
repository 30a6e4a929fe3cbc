/*
 * Makes one static Java call from a class name, method name, signature and argument list.
 * callStatic looks the method up and invokeStatic does the rest: it converts the arguments, calls,
 * clears any exception and releases the references. The order matters, as strings must outlive the
 * call and the exception must be dealt with before the result is trusted.
 */
#include "game/bridge/java_call.h"

#include <jni.h>

#include <vector>

#include "engine/platform/Log.h"
#include "game/bridge/java_text.h"

namespace kelpo::bridge {
namespace {

const char* kTag = "JavaCall";

// Java strings of one call, released however the call ends.
class LocalStrings {
public:
    explicit LocalStrings(JNIEnv* env) : env_(env) {}
    ~LocalStrings() {
        for (jstring s : strings_) env_->DeleteLocalRef(s);
    }
    LocalStrings(const LocalStrings&) = delete;
    LocalStrings& operator=(const LocalStrings&) = delete;

    // False when the VM could not make the string (its error is then pending).
    bool add(const char* text, jvalue& out) {
        out.l = toJavaString(env_, text);
        // A null text is a valid argument: it stays a Java null and leaves nothing to release.
        // Null from a real text means failure.
        if (!out.l) return text == nullptr;
        strings_.push_back(static_cast<jstring>(out.l));
        return true;
    }

private:
    JNIEnv* env_;
    std::vector<jstring> strings_;
};

}  // namespace

int invokeStatic(eng::JniMethodInfo& info, JavaReturn kind, std::initializer_list<JavaArg> args, bool* reached) {
    if (reached) *reached = false;
    JNIEnv* env = info.env;
    if (!env || !info.classID || !info.methodID) return 0;
    int result = 0;
    bool called = false;
    {
        // The block ends the strings' life right after the call. Deleting local references is
        // permitted even while an exception is pending.
        LocalStrings strings(env);
        std::vector<jvalue> values(args.size());
        bool ready = true;
        size_t i = 0;
        for (const JavaArg& arg : args) {
            jvalue& v = values[i++];
            // After one failure ready stops further conversions, because NewString must not be
            // called with an error pending. For three texts and an int, values[0] to values[2] use
            // l and values[3] uses i.
            if (arg.isText) ready = ready && strings.add(arg.text, v);
            else v.i = arg.number;
        }
        if (!ready) {
            eng::logError(kTag, "cannot make a Java string: call skipped");
        } else if (kind == JavaReturn::Int) {
            result = env->CallStaticIntMethodA(info.classID, info.methodID, values.data());
            called = true;
        } else {
            env->CallStaticVoidMethodA(info.classID, info.methodID, values.data());
            called = true;
        }
    }
    // Catches both a failed string conversion and an exception from the method itself, whose int
    // result would then be meaningless.
    if (eng::JniHelper::clearException(env)) {
        result = 0;
        called = false;
    }
    if (reached) *reached = called;
    // The reference is used up here; a second call with the same info stops at the check above and
    // gives 0.
    env->DeleteLocalRef(info.classID);
    info.classID = nullptr;
    return result;
}

int callStatic(const char* className, const char* method, const char* signature, JavaReturn kind,
               std::initializer_list<JavaArg> args, bool* reached) {
    // Set here as well, because a failed lookup returns before invokeStatic can set it.
    if (reached) *reached = false;
    eng::JniMethodInfo info;
    if (!eng::JniHelper::getStaticMethodInfo(info, className, method, signature)) return 0;
    return invokeStatic(info, kind, args, reached);
}

}  // namespace kelpo::bridge
