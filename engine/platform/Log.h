// Log: printf-style lines with a level and a tag, written to standard error.
// The level comes from the environment variable KELPO_LOG (debug|info|warn|error|quiet) and is
// warn when unset, so a normal run stays quiet. Tests capture lines with a hook.
#pragma once

#include <functional>
#include <string>

namespace eng {

enum class LogLevel { Debug = 0, Info = 1, Warn = 2, Error = 3, Quiet = 4 };

// Lines below this level are dropped before formatting.
LogLevel logLevel();
void setLogLevel(LogLevel level);
// Parses "debug", "info", "warn", "error", "quiet"; anything else gives `fallback`.
LogLevel parseLogLevel(const char* text, LogLevel fallback);

// A hook sees every line that passes the level (the message without the tag prefix). While a
// hook is set, lines still go to standard error unless `alsoStderr` is false.
using LogHook = std::function<void(LogLevel level, const char* tag, const std::string& message)>;
void setLogHook(LogHook hook, bool alsoStderr = false);
void clearLogHook();

void logDebug(const char* tag, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
void logInfo(const char* tag, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
void logWarn(const char* tag, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
void logError(const char* tag, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

}  // namespace eng
