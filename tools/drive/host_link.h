// The host side of the bridge as the driver sees it: the embedded Java host, or none.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace drive {

class HostLink {
public:
    virtual ~HostLink() = default;
    // Brings the host up and loads the game library through it; false with a reason.
    virtual bool start(std::string& error) = 0;
    // A native callback, delivered at the start of the next tick.
    virtual void queueCallback(const std::string& method, const std::vector<int>& args) = 0;
    // Called by the director at the start of every tick.
    virtual void deliverQueued() = 0;
    // The host's value for a method from now on.
    virtual void setAnswer(const std::string& method, int value) = 0;
    // The calls recorded since the last time, as a JSON array.
    virtual std::string takeCalls() = 0;
};

// The embedded JVM with the Java host classes; `libraryPath` is libkelpo.so.
std::unique_ptr<HostLink> makeJvmHost(const std::string& libraryPath);
// No JVM: callbacks go straight to the library's exports at the next tick; nothing is recorded.
std::unique_ptr<HostLink> makeDirectHost();

}  // namespace drive
