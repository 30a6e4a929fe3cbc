#include "engine/backends/sdl/PulseLog.h"

#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "engine/platform/Log.h"

namespace eng::sdl {

namespace {

// From the library's private helper (libpulsecommon, a dependency of libpulse.so.0), declared
// here so that the build needs no PulseAudio headers: SDL loads the library itself at run time.
using ParseTarget = void* (*)(const char* text);
using SetTarget = void (*)(void* target);

// One line of the library's log at a time; the pipe lives as long as the process.
void forwardLines(int fd) {
    std::string line;
    char buffer[256];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) continue;
            return;
        }
        line.append(buffer, size_t(n));
        for (size_t end; (end = line.find('\n')) != std::string::npos; line.erase(0, end + 1))
            logDebug("PulseAudio", "%s", line.substr(0, end).c_str());
    }
}

}  // namespace

void routePulseLogToLog() {
    static bool done = false;
    if (done) return;
    done = true;
    // Kept loaded for the whole run: SDL's own dlopen of the same library then finds this copy,
    // with its log target set.
    void* pulse = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
    if (pulse == nullptr) return;
    auto parse = reinterpret_cast<ParseTarget>(dlsym(pulse, "pa_log_parse_target"));
    auto set = reinterpret_cast<SetTarget>(dlsym(pulse, "pa_log_set_target"));
    int fds[2];
    if (parse == nullptr || set == nullptr || pipe2(fds, O_CLOEXEC) != 0) return;
    // The library opens its log file by name: the pipe's write end, through /proc.
    void* target = parse(("file:/proc/self/fd/" + std::to_string(fds[1])).c_str());
    if (target == nullptr) {
        close(fds[0]);
        close(fds[1]);
        return;
    }
    set(target);
    std::thread(forwardLines, fds[0]).detach();
}

}  // namespace eng::sdl
