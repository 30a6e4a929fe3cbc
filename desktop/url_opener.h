// Opening the addresses the game asks for in the desktop's browser. Only http and https
// addresses go out, each as one argument of `xdg-open` started without a shell, so an address
// can never become a command or an option.
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace desktop {

// True for an http:// or https:// address without spaces or control characters.
bool isOpenableUrl(const std::string& url);

class UrlOpener {
public:
    ~UrlOpener();
    // Starts the opener for `url`; false (with the reason on standard error) when the address is
    // refused or the opener cannot be started.
    bool open(const std::string& url);
    // Collects openers that have finished.
    void reap();

private:
    std::vector<pid_t> running_;
};

}  // namespace desktop
