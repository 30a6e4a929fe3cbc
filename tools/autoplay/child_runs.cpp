/*
 * Runs a batch of jobs as forked children, a limited number at a time, and collects what each one
 * writes through pipes. One loop starts children while there is room, waits in poll until a pipe
 * has something, drains the ready ones, and reaps a child once its pipes are at their end. A
 * failed start ends further starts, but the children already running are still read and waited
 * for.
 */
#include "tools/autoplay/child_runs.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace autoplay {

namespace {

struct Running {
    size_t index = 0;
    pid_t pid = -1;
    int out = -1;  // read ends; -1 once at their end
    int err = -1;
    ChildResult result;
    std::string errTail;
};

// Reads what is there; false at the end of the pipe (the descriptor is closed then).
bool drain(int& fd, std::string& into) {
    char buf[8192];
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n > 0) {
        into.append(buf, size_t(n));
        return true;
    }
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return true;
    close(fd);
    fd = -1;
    return false;
}

std::string lastLine(std::string text) {
    while (!text.empty() && text.back() == '\n') text.pop_back();
    const size_t nl = text.rfind('\n');
    return nl == std::string::npos ? text : text.substr(nl + 1);
}

// Forks one child and fills `r` in the parent; on failure the pipes made here are closed again and
// `r` is left untouched. `others` must hold every child still running, because the new one
// inherits their descriptors.
bool start(const ChildRuns& runs, size_t index, const std::vector<Running>& others, Running& r) {
    int out[2], err[2] = {-1, -1};
    if (pipe(out) != 0) return false;
    if (runs.captureStderr && pipe(err) != 0) {
        close(out[0]);
        close(out[1]);
        return false;
    }
    // Buffered output would be copied by the fork and could come out twice, so it is flushed
    // first.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) {
        for (int fd : {out[0], out[1], err[0], err[1]})
            if (fd >= 0) close(fd);
        return false;
    }
    if (pid == 0) {
        // The other children's pipes are theirs; holding them open would hide their ends.
        for (const Running& o : others)
            for (int fd : {o.out, o.err})
                if (fd >= 0) close(fd);
        close(out[0]);
        if (err[1] >= 0) {
            close(err[0]);
            dup2(err[1], STDERR_FILENO);
            close(err[1]);
        }
        std::FILE* stream = fdopen(out[1], "w");
        // _exit flushes no stdio buffers and runs no destructors, so `run` must flush its stream
        // before it returns.
        _exit(stream ? runs.run(index, stream) : 1);
    }
    // The parent has to drop its write ends, or its reads would never see the end of the pipe.
    close(out[1]);
    if (err[1] >= 0) close(err[1]);
    r = Running{};
    r.index = index;
    r.pid = pid;
    r.out = out[0];
    r.err = err[0];
    return true;
}

}  // namespace

bool runChildren(const ChildRuns& runs) {
    std::vector<Running> running;
    size_t next = 0;
    bool ok = true;
    const size_t jobs = size_t(runs.jobs < 1 ? 1 : runs.jobs);
    while (true) {
        while (ok && !(runs.stopping && runs.stopping()) && next < runs.count && running.size() < jobs) {
            Running r;
            if (!start(runs, next, running, r)) {
                ok = false;
                break;
            }
            running.push_back(std::move(r));
            ++next;
        }
        if (running.empty()) break;
        std::vector<pollfd> fds;
        for (const Running& r : running)
            for (int fd : {r.out, r.err})
                if (fd >= 0) fds.push_back({fd, POLLIN, 0});
        if (!fds.empty() && poll(fds.data(), fds.size(), -1) < 0) {
            // A signal leads back to the top, where `stopping` is asked again before another
            // start.
            if (errno == EINTR) continue;
            // Cannot wait for one of them: read each in turn, blocking.
            ok = false;
            for (pollfd& p : fds) p.revents = POLLIN;
        }
        // Any event counts, POLLHUP included: a pipe closed with nothing left in it still needs
        // the read that finds its end.
        auto ready = [&fds](int fd) {
            for (const pollfd& p : fds)
                if (p.fd == fd) return p.revents != 0;
            return false;
        };
        for (size_t i = 0; i < running.size();) {
            Running& r = running[i];
            if (r.out >= 0 && ready(r.out)) drain(r.out, r.result.output);
            if (r.err >= 0 && ready(r.err)) {
                drain(r.err, r.errTail);
                // Only the end is kept: a game's progress lines are many.
                if (r.errTail.size() > 65536) r.errTail.erase(0, r.errTail.size() - 4096);
            }
            // Waiting for the exit before both pipes end could hang, with the child blocked on a
            // full pipe that nobody reads.
            if (r.out >= 0 || r.err >= 0) {
                ++i;
                continue;
            }
            int status = 0;
            while (waitpid(r.pid, &status, 0) < 0 && errno == EINTR) {
            }
            r.result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            r.result.lastError = lastLine(r.errTail);
            if (runs.done) runs.done(r.index, r.result);
            // The next child moves into slot i, so i is not advanced.
            running.erase(running.begin() + long(i));
        }
    }
    return ok;
}

}  // namespace autoplay
