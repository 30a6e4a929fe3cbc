// The Java host in an embedded JVM: the game library is loaded through the host's System.load,
// as an activity does, and every call between them crosses real JNI.
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"
#include "host/jvm/JavaHost.h"
#include "tools/drive/host_link.h"

namespace drive {

namespace {

class JvmHost : public HostLink {
public:
    explicit JvmHost(std::string libraryPath) : libraryPath_(std::move(libraryPath)) {}

    bool start(std::string& error) override {
        kelpo::JavaHost::Options options;
        // The driver's own handlers end a run on SIGTERM/SIGINT/SIGHUP and clean up; the JVM's
        // would exit without that.
        options.jvmOptions = {"-Xrs"};
        std::unique_ptr<kelpo::JavaHost> host = kelpo::JavaHost::start(options, &error);
        if (!host || !host->loadLibrary(libraryPath_, &error)) return false;
        host_ = std::move(host);
        // Answers given before launch apply from the start.
        for (const auto& [method, value] : pendingAnswers_) host_->setAnswer(method, value);
        pendingAnswers_.clear();
        return true;
    }

    void queueCallback(const std::string& method, const std::vector<int>& args) override {
        if (!host_) return eng::logWarn("drive", "%s before launch: dropped", method.c_str());
        host_->queueNative(method, args);
    }

    void deliverQueued() override {
        if (host_) host_->deliverQueued();
    }

    void setAnswer(const std::string& method, int value) override {
        if (host_) host_->setAnswer(method, value);
        else pendingAnswers_.emplace_back(method, value);
    }

    std::string takeCalls() override { return host_ ? host_->takeCallsJson() : "[]"; }

private:
    std::string libraryPath_;
    std::unique_ptr<kelpo::JavaHost> host_;
    std::vector<std::pair<std::string, int>> pendingAnswers_;
};

}  // namespace

std::unique_ptr<HostLink> makeJvmHost(const std::string& libraryPath) {
    return std::make_unique<JvmHost>(libraryPath);
}

}  // namespace drive
