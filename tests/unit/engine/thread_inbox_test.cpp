// The engine's thread inbox: which thread is the engine's, and work posted from other threads
// running on it in the order it came, never before a drain.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/ThreadInbox.h"

namespace {

using eng::ThreadInbox;

ThreadInbox::Caller callerOnAnotherThread(const ThreadInbox& inbox) {
    ThreadInbox::Caller caller{};
    std::thread([&] { caller = inbox.caller(); }).join();
    return caller;
}

TEST(ThreadInbox, TheClaimingThreadIsTheEnginesAndNoOtherIs) {
    ThreadInbox inbox;
    EXPECT_EQ(inbox.caller(), ThreadInbox::Caller::NoEngineThread);
    EXPECT_EQ(callerOnAnotherThread(inbox), ThreadInbox::Caller::NoEngineThread);
    inbox.claimForThisThread();
    EXPECT_EQ(inbox.caller(), ThreadInbox::Caller::EngineThread);
    EXPECT_EQ(callerOnAnotherThread(inbox), ThreadInbox::Caller::OtherThread);
}

// Four threads post while the engine's thread drains: every task runs once, on the engine's
// thread, each thread's tasks in the order they were posted; after the last drain nothing waits.
TEST(ThreadInbox, TasksFromManyThreadsRunOnTheEnginesThreadInTheirOrder) {
    constexpr int kThreads = 4, kTasks = 500;
    ThreadInbox inbox;
    inbox.claimForThisThread();
    const std::thread::id engine = std::this_thread::get_id();
    std::vector<std::vector<int>> seen(kThreads);  // touched only on the engine's thread
    int offThread = 0;
    std::atomic<int> finished{0};
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        posters.emplace_back([&, t] {
            for (int i = 0; i < kTasks; ++i)
                inbox.post([&, t, i] {
                    seen[t].push_back(i);
                    offThread += std::this_thread::get_id() != engine;
                });
            ++finished;
        });
    }
    while (finished < kThreads) inbox.drain();
    for (std::thread& p : posters) p.join();
    inbox.drain();
    EXPECT_EQ(inbox.pendingCount(), 0u);
    EXPECT_EQ(offThread, 0);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), size_t(kTasks)) << "thread " << t;
        for (int i = 0; i < kTasks; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
    }
}

TEST(ThreadInbox, ClearDropsWhatWaitsAndKeepsTheClaim) {
    ThreadInbox inbox;
    inbox.claimForThisThread();
    int ran = 0;
    inbox.post([&] { ++ran; });
    inbox.post(nullptr);  // nothing to run: not queued
    EXPECT_EQ(inbox.pendingCount(), 1u);
    inbox.clear();
    EXPECT_EQ(inbox.drain(), 0u);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(inbox.caller(), ThreadInbox::Caller::EngineThread);
}

}  // namespace
