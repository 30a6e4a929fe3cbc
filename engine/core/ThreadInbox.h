// ThreadInbox: work other threads hand to the engine's thread. The engine's thread is the one that
// claimed the inbox (the thread that makes the application and ticks the director); the director
// drains the inbox at step 1 of every tick, right after its tick-start hook. This is the engine's
// one lock: a task runs on the engine's thread, so nothing it touches needs another.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

class ThreadInbox {
public:
    enum class Caller { NoEngineThread, EngineThread, OtherThread };

    // The calling thread is the engine's from now on.
    void claimForThisThread();
    // Where the calling thread stands: before any claim there is no engine's thread at all.
    Caller caller() const;

    // Any thread: `task` runs on the engine's thread at the next drain, after every task posted
    // before it.
    void post(std::function<void()> task);
    // The engine's thread: runs what was posted before this call, in the order it came; tasks
    // posted meanwhile wait for the next drain. The number run.
    std::size_t drain();
    std::size_t pendingCount() const;
    // Drops what is pending (the director's reset); the claim stays.
    void clear();

private:
    mutable std::mutex mutex_;
    std::thread::id engineThread_;  // default: no thread claimed yet
    std::vector<std::function<void()>> tasks_;
};

}  // namespace eng
