/*
 * Turns printf-style calls into tagged lines for standard error, or for logcat on Android, and
 * passes them to a hook when one is set. The public log functions differ only in the level they
 * hand to emit, which filters, formats and delivers the line. Level, hook and the standard-error
 * switch share one process-wide state, whose starting level is read from the environment.
 */
#include "engine/platform/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#ifdef __ANDROID__
#include <android/log.h>
#endif

namespace eng {
namespace {

struct LogState {
    LogLevel level = parseLogLevel(std::getenv("KELPO_LOG"), LogLevel::Warn);
    LogHook hook;
    bool alsoStderr = true;
    std::mutex mutex;  // a JVM thread may log while the engine thread does
};

// Built on first use, so a line logged during another file's static initialisation still finds a
// constructed state.
LogState& state() {
    static LogState s;
    return s;
}

#ifndef __ANDROID__
const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "D";
        case LogLevel::Info: return "I";
        case LogLevel::Warn: return "W";
        case LogLevel::Error: return "E";
        case LogLevel::Quiet: break;
    }
    return "?";
}
#else
// An app's standard error goes nowhere: its log lines are logcat's.
int androidPriority(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return ANDROID_LOG_DEBUG;
        case LogLevel::Info: return ANDROID_LOG_INFO;
        case LogLevel::Warn: return ANDROID_LOG_WARN;
        case LogLevel::Error: return ANDROID_LOG_ERROR;
        case LogLevel::Quiet: break;
    }
    return ANDROID_LOG_DEFAULT;
}
#endif

void emit(LogLevel level, const char* tag, const char* fmt, va_list args) {
    LogState& s = state();
    // At Warn (2) an Info line (1) stops here, before any formatting cost, while an Error line (3)
    // goes on.
    if (level < s.level || s.level == LogLevel::Quiet) return;
    char buffer[1024];
    // Formatting uses up a va_list, so the first pass reads a copy and leaves args fresh for the
    // second pass a long line needs.
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(buffer, sizeof buffer, fmt, copy);
    va_end(copy);
    std::string message;
    // A negative result means formatting failed; the raw format string is sent so the line is not
    // lost.
    if (n < 0) {
        message = fmt;
    } else if (static_cast<size_t>(n) < sizeof buffer) {
        message.assign(buffer, static_cast<size_t>(n));
    } else {
        // n leaves out the terminator: 1023 characters still fit the buffer, 1024 do not. The
        // string then grows to 1025 so that vsnprintf has room for the terminator, which the last
        // resize cuts off.
        message.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(message.data(), message.size(), fmt, args);
        message.resize(static_cast<size_t>(n));
    }
    LogHook hook;
    bool toStderr = true;
    {
        // Hook and switch are read under one lock, so they come from the same setLogHook call.
        std::lock_guard<std::mutex> lock(s.mutex);
        hook = s.hook;  // called outside the lock so that a hook may log
        toStderr = !hook || s.alsoStderr;
    }
    if (hook) hook(level, tag ? tag : "", message);
    if (!toStderr) return;
#ifdef __ANDROID__
    // The line as formatted above: the caller's arguments may have been read already.
    __android_log_write(androidPriority(level), tag ? tag : "", message.c_str());
#else
    std::fprintf(stderr, "%s/%s: %s\n", levelName(level), tag ? tag : "", message.c_str());
#endif
}

}  // namespace

LogLevel logLevel() { return state().level; }
void setLogLevel(LogLevel level) { state().level = level; }

LogLevel parseLogLevel(const char* text, LogLevel fallback) {
    if (!text) return fallback;
    struct Name { const char* text; LogLevel level; };
    static const Name names[] = {{"debug", LogLevel::Debug}, {"info", LogLevel::Info}, {"warn", LogLevel::Warn},
                                 {"error", LogLevel::Error}, {"quiet", LogLevel::Quiet}};
    // The match is exact and case-sensitive: "WARN" gives the fallback.
    for (const Name& n : names)
        if (std::strcmp(text, n.text) == 0) return n.level;
    return fallback;
}

void setLogHook(LogHook hook, bool alsoStderr) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.hook = std::move(hook);
    s.alsoStderr = alsoStderr;
}

// The null becomes an empty function, which emit takes as no hook.
void clearLogHook() { setLogHook(nullptr, true); }

void logDebug(const char* tag, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    emit(LogLevel::Debug, tag, fmt, args);
    va_end(args);
}

void logInfo(const char* tag, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    emit(LogLevel::Info, tag, fmt, args);
    va_end(args);
}

void logWarn(const char* tag, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    emit(LogLevel::Warn, tag, fmt, args);
    va_end(args);
}

void logError(const char* tag, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    emit(LogLevel::Error, tag, fmt, args);
    va_end(args);
}

}  // namespace eng
