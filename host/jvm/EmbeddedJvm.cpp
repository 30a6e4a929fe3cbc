/*
 * Finds libjvm.so, loads it with dlopen and keeps one process-wide VM pointer in g_vm. start()
 * holds g_mutex throughout, so two threads cannot both create a VM through it, and it records the
 * pointer only after creation succeeded or an existing VM was found. Both ways also hand the VM to
 * JniHelper, which env() then asks for the thread's environment.
 */
#include "host/jvm/EmbeddedJvm.h"

#include <dlfcn.h>
#include <jni.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>

#include "engine/platform/Log.h"

namespace eng {
namespace {

const char* kTag = "EmbeddedJvm";

using CreateJavaVM = jint (*)(JavaVM**, void**, void*);
using GetCreatedJavaVMs = jint (*)(JavaVM**, jsize, jsize*);

std::mutex g_mutex;
JavaVM* g_vm = nullptr;

bool isFile(const std::string& path) { return ::access(path.c_str(), R_OK) == 0; }

// Tries the layout of JDK 9 and later first, then the amd64 layouts of a Java 8 JDK and of a bare
// Java 8 JRE.
std::string libJvmUnder(const std::string& home) {
    for (const char* rel : {"/lib/server/libjvm.so", "/jre/lib/amd64/server/libjvm.so", "/lib/amd64/server/libjvm.so"}) {
        std::string path = home + rel;
        if (isFile(path)) return path;
    }
    return {};
}

// No separator is written while `out` is still empty: {"a", "b"} gives "a:b", and leading empty
// parts leave no stray ':'.
std::string joined(const std::vector<std::string>& parts, char sep) {
    std::string out;
    for (const std::string& p : parts) {
        if (!out.empty()) out += sep;
        out += p;
    }
    return out;
}

void fail(std::string* error, const std::string& reason) {
    logError(kTag, "%s", reason.c_str());
    if (error) *error = reason;
}

}  // namespace

std::string EmbeddedJvm::findLibJvm() {
    std::vector<std::string> homes;
    // An empty JAVA_HOME counts as unset, and one without a readable libjvm.so falls through to
    // the system folders.
    if (const char* home = std::getenv("JAVA_HOME"); home && *home) homes.push_back(home);
    homes.push_back("/usr/lib/jvm/default-java");
    homes.push_back("/usr/lib/jvm/java-17-openjdk-amd64");
    for (const std::string& home : homes)
        if (std::string path = libJvmUnder(home); !path.empty()) return path;
    return {};
}

JavaVM* EmbeddedJvm::start(const JvmOptions& options, std::string* error) {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_vm) return g_vm;

    std::string lib = findLibJvm();
    if (lib.empty()) {
        fail(error, "no libjvm.so under $JAVA_HOME, /usr/lib/jvm/default-java or /usr/lib/jvm/java-17-openjdk-amd64");
        return nullptr;
    }
    // Never closed: the VM lives until the process exits.
    void* handle = dlopen(lib.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (!handle) {
        fail(error, std::string("cannot load ") + lib + ": " + dlerror());
        return nullptr;
    }
    auto create = reinterpret_cast<CreateJavaVM>(dlsym(handle, "JNI_CreateJavaVM"));
    auto created = reinterpret_cast<GetCreatedJavaVMs>(dlsym(handle, "JNI_GetCreatedJavaVMs"));
    if (!create || !created) {
        fail(error, lib + " lacks JNI_CreateJavaVM");
        return nullptr;
    }

    // Another part of the process may have made the VM already: there can be only one.
    JavaVM* existing = nullptr;
    jsize count = 0;
    if (created(&existing, 1, &count) == JNI_OK && count > 0) {
        g_vm = existing;
        JniHelper::setJavaVM(g_vm);
        return g_vm;
    }

    std::vector<std::string> texts;
    if (!options.classPath.empty()) texts.push_back("-Djava.class.path=" + joined(options.classPath, ':'));
    texts.push_back("-Xrs");  // the JVM must leave our signal handlers (Ctrl-C, sanitizers) alone
    for (const std::string& o : options.extraOptions) texts.push_back(o);
    std::vector<JavaVMOption> vmOptions(texts.size());
    // JavaVMOption holds bare pointers into `texts`, so `texts` must not change from here on and
    // must outlive the create() call.
    for (size_t i = 0; i < texts.size(); ++i) vmOptions[i].optionString = texts[i].data();

    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(vmOptions.size());
    args.options = vmOptions.data();
    // An option the VM does not know makes creation fail instead of being dropped silently.
    args.ignoreUnrecognized = JNI_FALSE;

    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    jint rc = create(&vm, reinterpret_cast<void**>(&env), &args);
    // g_vm stays null on this path, so a later start() goes through the whole attempt again.
    if (rc != JNI_OK) {
        fail(error, "JNI_CreateJavaVM failed (" + std::to_string(rc) + ")");
        return nullptr;
    }
    g_vm = vm;
    JniHelper::setJavaVM(vm);
    logInfo(kTag, "Java VM started from %s", lib.c_str());
    return vm;
}

JavaVM* EmbeddedJvm::vm() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_vm;
}

JNIEnv* EmbeddedJvm::env() { return vm() ? JniHelper::getEnv() : nullptr; }

}  // namespace eng
