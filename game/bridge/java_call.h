// One static call into the Java host, made the same way by every bridge class: texts converted,
// arguments in signature order, every local reference released and any Java exception cleared,
// so that a failing or missing host method never affects the next call.
#pragma once

#include <initializer_list>

#include "engine/platform/JniHelper.h"

namespace kelpo::bridge {

// A text or an int argument, in the order of the Java signature.
struct JavaArg {
    JavaArg(const char* t) : text(t), isText(true) {}
    JavaArg(int n) : number(n) {}
    const char* text = nullptr;
    int number = 0;
    bool isText = false;
};

enum class JavaReturn { Void, Int };

// Calls the method `info` names and releases `info.classID`. The int result, or 0 for a void
// method, a call that could not be made or a method that threw. `reached`, when given, tells
// whether the method ran to its end.
int invokeStatic(eng::JniMethodInfo& info, JavaReturn kind, std::initializer_list<JavaArg> args,
                 bool* reached = nullptr);

// Looks the method up through the engine's JNI support, then invokeStatic. A missing VM, class or
// method skips the call and gives 0 (and `reached` false).
int callStatic(const char* className, const char* method, const char* signature, JavaReturn kind,
               std::initializer_list<JavaArg> args = {}, bool* reached = nullptr);

}  // namespace kelpo::bridge
