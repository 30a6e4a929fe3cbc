// No Java host (--no-jvm, or a JVM that would not start): host calls are skipped, and the
// callbacks the program queues itself (--events, an advertisement that could not be shown) reach
// the library's exports at the next tick, as the Java host would deliver them.
#include <utility>

#include "desktop/game_host.h"
#include "tools/session_io/native_callbacks.h"

namespace desktop {

namespace {

class DirectGameHost : public GameHost {
public:
    explicit DirectGameHost(CallbackObserver observer) : observer_(std::move(observer)) {}

    void deliverQueued() override { queue_.deliver(observer_); }

    HostRequests takeRequests() override { return {}; }

    void queueCallback(const std::string& method, const std::vector<int>& args) override {
        queue_.push(method, args);
    }

    int ask(const std::string&, const std::string&, const std::vector<std::string>&) override { return -1; }

private:
    CallbackObserver observer_;
    session_io::CallbackQueue queue_;
};

}  // namespace

std::unique_ptr<GameHost> makeDirectHost(CallbackObserver observer) {
    return std::make_unique<DirectGameHost>(std::move(observer));
}

}  // namespace desktop
