// No Java host (--no-jvm, or a JVM that would not start): host calls are skipped, and the
// callbacks the program queues itself (--events, an advertisement that could not be shown) reach
// the library's exports at the next tick, as the Java host would deliver them.
#include <deque>
#include <utility>

#include "desktop/game_host.h"
#include "tools/drive/host_link.h"

namespace desktop {

namespace {

class DirectGameHost : public GameHost {
public:
    explicit DirectGameHost(CallbackObserver observer) : observer_(std::move(observer)) {}

    void deliverQueued() override {
        // Callbacks queued while delivering wait for the next tick, as with the Java host.
        std::deque<Pending> now;
        now.swap(queue_);
        for (const Pending& p : now) {
            if (observer_) observer_(p.method, p.args);
            drive::callExport(p.method, p.args);
        }
    }

    HostRequests takeRequests() override { return {}; }

    void queueCallback(const std::string& method, const std::vector<int>& args) override {
        queue_.push_back({method, args});
    }

private:
    struct Pending {
        std::string method;
        std::vector<int> args;
    };
    CallbackObserver observer_;
    std::deque<Pending> queue_;
};

}  // namespace

std::unique_ptr<GameHost> makeDirectHost(CallbackObserver observer) {
    return std::make_unique<DirectGameHost>(std::move(observer));
}

}  // namespace desktop
