// The game library's native callbacks called straight, as the Java host would call them, for the
// programs that run the game without a JVM (the driver's and the desktop's --no-jvm).
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace session_io {

// One native callback straight into the library's export of that name, as the Java host calls
// it; arguments as NativeQueue's arity gives them. An unknown name does nothing.
void callExport(const std::string& method, const std::vector<int>& args);

// Callbacks waiting for the start of the next tick, as in the Java host's queue.
class CallbackQueue {
public:
    using Observer = std::function<void(const std::string& method, const std::vector<int>& args)>;

    void push(const std::string& method, const std::vector<int>& args) { queue_.push_back({method, args}); }
    // Calls the exports of those queued so far, in order; `observer`, when given, sees each just
    // before the game gets it. Callbacks queued meanwhile wait for the next tick.
    void deliver(const Observer& observer = {});

private:
    struct Pending {
        std::string method;
        std::vector<int> args;
    };
    std::deque<Pending> queue_;
};

}  // namespace session_io
