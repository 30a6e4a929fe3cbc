// The host without a JVM: the library's host calls are skipped (there is no VM), and scripted
// callbacks reach the exports exactly as the Java host would deliver them.
#include "tools/drive/host_link.h"
#include "tools/session_io/native_callbacks.h"

namespace drive {

namespace {

class DirectHost : public HostLink {
public:
    bool start(std::string&) override { return true; }
    void queueCallback(const std::string& method, const std::vector<int>& args) override {
        queue_.push(method, args);
    }
    void deliverQueued() override { queue_.deliver(); }
    void setAnswer(const std::string&, int) override {}
    std::string takeCalls() override { return "[]"; }

private:
    session_io::CallbackQueue queue_;
};

}  // namespace

std::unique_ptr<HostLink> makeDirectHost() { return std::make_unique<DirectHost>(); }

}  // namespace drive
