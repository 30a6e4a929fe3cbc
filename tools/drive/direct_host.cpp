// The host without a JVM: the library's host calls are skipped (there is no VM), and scripted
// callbacks reach the exports exactly as the Java host would deliver them.
#include <deque>
#include <functional>

#include "game/app/jni_exports.h"
#include "tools/drive/host_link.h"

namespace drive {

void callExport(const std::string& method, const std::vector<int>& a) {
    if (method == "AndAlertClosed") Java_com_vantorel_tombravel_tombravel_AndAlertClosed(nullptr, nullptr, a[0], a[1]);
    else if (method == "AndTwitterNotInstall") Java_com_vantorel_tombravel_tombravel_AndTwitterNotInstall(nullptr, nullptr, a[0]);
    else if (method == "AdfuriPopClosed") Java_com_vantorel_tombravel_tombravel_AdfuriPopClosed(nullptr, nullptr);
    else if (method == "AdfuriPopClosedEXITCancel") Java_com_vantorel_tombravel_tombravel_AdfuriPopClosedEXITCancel(nullptr, nullptr);
    else if (method == "AndroidSystemExitSoundStop") Java_com_vantorel_tombravel_tombravel_AndroidSystemExitSoundStop(nullptr, nullptr);
    else if (method == "AndroidAidOnPush") Java_com_vantorel_tombravel_tombravel_AndroidAidOnPush(nullptr, nullptr);
}

namespace {

class DirectHost : public HostLink {
public:
    bool start(std::string&) override { return true; }
    void queueCallback(const std::string& method, const std::vector<int>& args) override {
        queue_.push_back({method, args});
    }
    void deliverQueued() override {
        // Callbacks queued while delivering wait for the next tick, as with the Java host.
        std::deque<Pending> now;
        now.swap(queue_);
        for (const Pending& p : now) callExport(p.method, p.args);
    }
    void setAnswer(const std::string&, int) override {}
    std::string takeCalls() override { return "[]"; }

private:
    struct Pending {
        std::string method;
        std::vector<int> args;
    };
    std::deque<Pending> queue_;
};

}  // namespace

std::unique_ptr<HostLink> makeDirectHost() { return std::make_unique<DirectHost>(); }

}  // namespace drive
