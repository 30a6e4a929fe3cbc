// Runs in child processes, a few at a time: a process holds one game and one JVM, so every game
// compared or played for the lab is a fork of its own, made before anything starts.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

namespace autoplay {

struct ChildResult {
    int exitCode = -1;       // the child's exit code; -1 when a signal ended it
    std::string output;      // what it wrote to its `out` stream
    std::string lastError;   // the last line of its standard error, when that was captured
};

struct ChildRuns {
    size_t count = 0;  // runs 0 .. count - 1
    int jobs = 1;      // at most this many at once
    // Standard error of the children read here (only the last line kept) rather than passed on.
    bool captureStderr = false;
    // In the child: run `index`, write its result to `out`, return the exit code.
    std::function<int(size_t index, std::FILE* out)> run;
    // In the parent, as each run ends (in the order they end).
    std::function<void(size_t index, const ChildResult&)> done;
    // Asked before each start: once true, no new run starts (a stop signal: the running ones stop
    // by the same signal and are waited for).
    std::function<bool()> stopping;
};

// Runs them all, or until `stopping`. False when a process or pipe could not be made (the runs started are waited for).
bool runChildren(const ChildRuns& runs);

}  // namespace autoplay
