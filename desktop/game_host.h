// The phone's Java part on the desktop: the Java host in an embedded JVM, in desktop mode. Alerts
// open as dialogs whose answers come back as callbacks; links and notifications are printed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace desktop {

// What the game asked of the host since the last look that the desktop program acts on itself.
struct HostRequests {
    std::vector<std::string> urls;  // addresses to open
    bool endApp = false;            // the game asked the app to end
    bool tweeted = false;           // the game handed a tweet to the tweet app
};

class GameHost {
public:
    virtual ~GameHost() = default;
    // Hands the callbacks queued so far (dialog answers, the tweet report) to the game. Call it
    // at the start of every tick.
    virtual void deliverQueued() = 0;
    virtual HostRequests takeRequests() = 0;
    // A callback as the phone's Java part would send it (--events), delivered at the next tick.
    virtual void queueCallback(const std::string& method, const std::vector<int>& args) = 0;
    // A question of the program's own in a dialog over the game window, answered before it
    // returns: the button chosen (1 for the first), 0 closed without one, -1 when nobody can be
    // asked (no Java host, no display).
    virtual int ask(const std::string& title, const std::string& message, const std::vector<std::string>& buttons) = 0;
};

// Sees every native callback as the game gets it, whoever queued it (a dialog, --events).
using CallbackObserver = std::function<void(const std::string& method, const std::vector<int>& args)>;

// Starts the JVM with the host classes and loads the game library through it, as an activity
// does. `headless`: no dialogs (they are printed instead). Null, with the reason, on failure or
// in a build without the Java host.
// `observer`, when given, is called for each callback just before the game gets it.
std::unique_ptr<GameHost> startJvmHost(bool headless, CallbackObserver observer, std::string* error);

// No host: the game's calls are skipped; queued callbacks reach the library at the next tick.
std::unique_ptr<GameHost> makeDirectHost(CallbackObserver observer);

}  // namespace desktop
