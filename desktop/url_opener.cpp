/*
 * Checks an address, hands it to xdg-open as a child process and keeps the child's pid in
 * running_. open() does not wait for the child, so reap() has to be called now and then to collect
 * those that have ended; the destructor makes one more such pass.
 */
#include "desktop/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

extern char** environ;

namespace desktop {

namespace {

constexpr size_t kMaxUrlLength = 4096;

// `prefix` must be given in lower case, since only the characters of `s` are lowered.
bool startsWithNoCase(const std::string& s, const char* prefix) {
    const size_t n = std::strlen(prefix);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool isOpenableUrl(const std::string& url) {
    if (url.size() > kMaxUrlLength) return false;
    const size_t schemeEnd = startsWithNoCase(url, "https://") ? 8 : startsWithNoCase(url, "http://") ? 7 : 0;
    if (schemeEnd == 0 || url.size() == schemeEnd) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

UrlOpener::~UrlOpener() { reap(); }

bool UrlOpener::open(const std::string& url) {
    if (!isOpenableUrl(url)) {
        std::fprintf(stderr, "kelpo: not opened (only http and https addresses are): %s\n", url.c_str());
        return false;
    }
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ);
    if (error != 0) {
        std::fprintf(stderr, "kelpo: cannot start xdg-open: %s\n", std::strerror(error));
        return false;
    }
    running_.push_back(pid);
    return true;
}

void UrlOpener::reap() {
    // waitpid gives 0 while the child still runs; its pid once collected, or -1 on error, drops
    // the entry.
    std::erase_if(running_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace desktop
