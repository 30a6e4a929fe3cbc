// EmbeddedJvm: the one Java VM of a desktop process, as an Android app has one.
// libjvm.so is loaded at run time (JAVA_HOME, then the system's default JDK), so programs build
// without linking the JDK. The VM is created once and lives until the process exits: a JVM cannot
// be created again in a process that has destroyed one.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/JniHelper.h"

namespace eng {

struct JvmOptions {
    std::vector<std::string> classPath;     // joined with ':' into -Djava.class.path
    std::vector<std::string> extraOptions;  // e.g. "-Djava.library.path=...", "-Xcheck:jni"
};

class EmbeddedJvm {
public:
    // Creates the VM, or returns the one already running (whose options then stay as they were),
    // and hands it to JniHelper. Null, with the reason in `error`, when no VM can be had.
    static JavaVM* start(const JvmOptions& options, std::string* error = nullptr);

    // The running VM, or null.
    static JavaVM* vm();
    // The calling thread's environment (attached if needed), or null without a VM.
    static JNIEnv* env();

    // The libjvm.so that start() would load; empty when none is found.
    static std::string findLibJvm();
};

}  // namespace eng
