/*
 * Queues tasks under a mutex from any thread, then runs each batch unlocked on the thread that
 * calls drain.
 */
#include "engine/core/ThreadInbox.h"

#include <utility>

namespace eng {

void ThreadInbox::claimForThisThread() {
    std::lock_guard<std::mutex> lock(mutex_);
    engineThread_ = std::this_thread::get_id();
}

ThreadInbox::Caller ThreadInbox::caller() const {
    std::lock_guard<std::mutex> lock(mutex_);
    if (engineThread_ == std::thread::id()) return Caller::NoEngineThread;
    return engineThread_ == std::this_thread::get_id() ? Caller::EngineThread : Caller::OtherThread;
}

void ThreadInbox::post(std::function<void()> task) {
    // Calling an empty std::function in drain would throw std::bad_function_call.
    if (!task) return;
    std::lock_guard<std::mutex> lock(mutex_);
    tasks_.push_back(std::move(task));
}

std::size_t ThreadInbox::drain() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Empties tasks_ in one step: with three pending, a task that posts a fourth still leaves
        // this drain returning 3.
        tasks.swap(tasks_);
    }
    // Run outside the lock: a task may post again (for the next drain).
    for (auto& task : tasks) task();
    return tasks.size();
}

std::size_t ThreadInbox::pendingCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return tasks_.size();
}

void ThreadInbox::clear() {
    // Declared before the lock, so destroyed after it: destructors of captured objects run with
    // the mutex free and may post.
    std::vector<std::function<void()>> dropped;
    std::lock_guard<std::mutex> lock(mutex_);
    dropped.swap(tasks_);
}

}  // namespace eng
