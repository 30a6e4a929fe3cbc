#include <cstdio>
#include <utility>

#include "desktop/game_host.h"
#include "host/jvm/JavaHost.h"
#include "tools/drive/library_path.h"

namespace desktop {

namespace {

class JvmGameHost : public GameHost {
public:
    explicit JvmGameHost(std::unique_ptr<kelpo::JavaHost> host) : host_(std::move(host)) {}

    void deliverQueued() override { host_->deliverQueued(); }

    HostRequests takeRequests() override {
        HostRequests requests;
        // Taking the calls every frame also keeps the host's record from growing without end.
        for (const kelpo::HostCall& call : host_->takeCalls()) {
            const std::string first = !call.args.empty() && call.args[0] ? *call.args[0] : std::string();
            if (call.method == "launchUrl") {
                requests.urls.push_back(first);
            } else if (call.method == "SearchYTIntent_GO") {
                std::printf("[host] video search: %s\n", first.c_str());
                std::fflush(stdout);
            } else if (call.method == "AppEND_REQUEST_FROM_KIRUS_GO") {
                requests.endApp = true;
            }
        }
        return requests;
    }

private:
    std::unique_ptr<kelpo::JavaHost> host_;
};

}  // namespace

std::unique_ptr<GameHost> startJvmHost(bool headless, std::string* error) {
    kelpo::JavaHost::Options options;
    options.desktopMode = true;
    // Ctrl+C and the window manager's signals stay with the program, which saves before it ends.
    options.jvmOptions = {"-Xrs"};
    if (headless) options.jvmOptions.push_back("-Djava.awt.headless=true");
    std::unique_ptr<kelpo::JavaHost> host = kelpo::JavaHost::start(options, error);
    if (!host || !host->loadLibrary(drive::kelpoLibraryPath(), error)) return nullptr;
    return std::make_unique<JvmGameHost>(std::move(host));
}

}  // namespace desktop
