#include "engine/store/StoreFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

namespace eng::storefiles {
namespace {

const char* kTag = "UserDefault";
const char* kMovingSuffix = ".moving";
MoveStepHook stepHook = nullptr;
// A store's files in the order they move: journal files first, the database last. A database that
// has gone while its journal stayed would let the journal be replayed into the next, empty store.
const char* const kMoveOrder[] = {"-wal", "-shm", "-journal", ""};
// The places a store uses: its file and its journals.
const char* const kPlaces[] = {"", "-wal", "-shm", "-journal"};
// The moves a marker may stand for: a damaged store, a game put aside for a new one.
const char* const kMoveKinds[] = {"corrupt", "saved"};

void stepDone(int step) {
    if (stepHook) stepHook(step);
}

// Present in any form, a dangling link included.
bool lexists(const std::string& path) {
    // lstat looks at the entry itself; stat would follow a dangling link and report the name as
    // free.
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// "/data/a.db" gives "/data", "/a.db" gives "/", and a bare "a.db" gives ".", so the result can
// always be opened or checked as a directory.
std::string directoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string timestamp() {
    std::tm t = platform().clock->localTime(platform().clock->now());
    char text[32];
    // tm_year counts from 1900 and tm_mon from 0, hence the two additions.
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                  t.tm_min, t.tm_sec);
    return text;
}

// A "<path>.<what>-<time>[-n]" name that nothing (no journal file, no marker) uses yet.
std::string freeTarget(const std::string& path, const char* what) {
    const std::string base = path + "." + what + "-" + timestamp();
    std::string target = base;
    auto taken = [](const std::string& t) {
        if (lexists(t) || lexists(t + kMovingSuffix)) return true;
        for (const char* suffix : kCompanionSuffixes)
            if (lexists(t + suffix)) return true;
        return false;
    };
    for (int n = 1; taken(target); ++n) target = base + "-" + std::to_string(n);
    return target;
}

// rename() that never replaces what is already at `to`.
bool moveTo(const std::string& from, const std::string& to) {
    // rename() would silently replace the file at `to`. errno is set by hand because the callers
    // print it as the reason.
    if (lexists(to)) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

// Puts back what a failed move had taken; names each file that stays where it went.
std::string putBack(const std::string& path, const std::string& target, const std::vector<std::string>& moved) {
    std::string stranded;
    for (const std::string& suffix : moved) {
        if (std::rename((target + suffix).c_str(), (path + suffix).c_str()) == 0) continue;
        stranded += (stranded.empty() ? "" : ", ") + path + suffix + " is at " + target + suffix + " (" +
                    std::strerror(errno) + ")";
    }
    return stranded;
}

}  // namespace

PathKind pathKind(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? PathKind::Missing : PathKind::Unreachable;
    // The second call overwrites `st` with what the link points at, so the tests below judge the
    // target and not the link. A circle of links (ELOOP) counts as a link to nothing.
    if (S_ISLNK(st.st_mode) && ::stat(path.c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR || errno == ELOOP ? PathKind::DanglingLink : PathKind::Unreachable;
    if (S_ISREG(st.st_mode)) return PathKind::Regular;
    if (S_ISDIR(st.st_mode)) return PathKind::Directory;
    if (S_ISFIFO(st.st_mode)) return PathKind::Fifo;
    if (S_ISSOCK(st.st_mode)) return PathKind::Socket;
    return PathKind::Device;
}

const char* describe(PathKind kind) {
    switch (kind) {
        case PathKind::Missing: return "missing";
        case PathKind::Regular: return "a file";
        case PathKind::Directory: return "a directory";
        case PathKind::Fifo: return "a FIFO";
        case PathKind::Socket: return "a socket";
        case PathKind::Device: return "a device";
        case PathKind::DanglingLink: return "a link to nothing";
        case PathKind::Unreachable: return "out of reach";
    }
    return "unknown";
}

// access() asks for the real user's rights, the same as the effective one's in a program that is
// not setuid. Not faccessat(AT_EACCESS): Android's C library refuses every flag of faccessat
// (EINVAL), which would make every store read-only there.
bool isWritable(const std::string& path) {
    return ::access(path.c_str(), W_OK) == 0 && ::access(directoryOf(path).c_str(), W_OK | X_OK) == 0;
}

std::string damageSeen(int fd, std::int64_t bytesBefore, std::int64_t& bytesNow) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return "";
    bytesNow = st.st_size;
    if (bytesNow < bytesBefore)
        return "cut from " + std::to_string(bytesBefore) + " to " + std::to_string(bytesNow) + " bytes";
    if (bytesNow == 0) return "";  // not written yet: everything is in the -wal
    static const char kHeader[] = "SQLite format 3";  // with its terminating zero: 16 bytes
    char head[sizeof kHeader] = {};
    const ssize_t n = ::pread(fd, head, sizeof head, 0);
    if (n == static_cast<ssize_t>(sizeof head) && std::memcmp(head, kHeader, sizeof head) == 0) return "";
    if (n < 0) return "";  // unreadable for now: not proof of damage
    return "its header is gone";
}

bool moveStoreAside(const std::string& path, const char* what, std::string& target, std::string& error) {
    target = freeTarget(path, what);
    const std::string marker = target + kMovingSuffix;
    int fd = ::open(marker.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot move " + path + " aside: cannot create " + marker + ": " + std::strerror(errno);
        logError(kTag, "%s", error.c_str());
        target.clear();
        return false;
    }
    ::close(fd);
    int step = 1;
    stepDone(step);
    std::vector<std::string> moved;
    for (const std::string suffix : kMoveOrder) {
        const std::string from = path + suffix;
        if (!lexists(from)) continue;
        if (!moveTo(from, target + suffix)) {
            error = "cannot move " + from + " aside to " + target + suffix + ": " + std::strerror(errno);
            // Put back what went, so that the set stays together where it was.
            if (const std::string stranded = putBack(path, target, moved); !stranded.empty()) {
                // The marker stays: the next start completes this move, which keeps the set together.
                error += "; putting the files back failed too: " + stranded;
            } else {
                ::unlink(marker.c_str());
            }
            logError(kTag, "%s", error.c_str());
            target.clear();
            return false;
        }
        moved.push_back(suffix);
        stepDone(++step);
    }
    ::unlink(marker.c_str());
    stepDone(++step);
    return true;
}

int finishInterruptedMoves(const std::string& path) {
    const std::string dir = directoryOf(path);
    const std::string base = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    std::vector<std::string> markers;
    if (DIR* d = ::opendir(dir.c_str())) {
        while (dirent* e = ::readdir(d)) {
            std::string name = e->d_name;
            if (!name.ends_with(kMovingSuffix)) continue;
            for (const char* kind : kMoveKinds)
                if (name.starts_with(base + "." + kind + "-")) markers.push_back(dir + "/" + name);
        }
        ::closedir(d);
    }
    for (const std::string& marker : markers) {
        const std::string target = marker.substr(0, marker.size() - std::strlen(kMovingSuffix));
        bool whole = true;
        // The database goes last: once it is at the target, whatever is at the path is newer.
        if (!lexists(target)) {
            for (const char* suffix : kMoveOrder) {
                const std::string from = path + suffix;
                if (!lexists(from)) continue;
                if (!moveTo(from, target + suffix)) {
                    logError(kTag, "cannot finish moving %s to %s: %s", from.c_str(), (target + suffix).c_str(),
                             std::strerror(errno));
                    whole = false;
                }
            }
        }
        if (whole) ::unlink(marker.c_str());
        logError(kTag, "an earlier run was stopped while moving the store %s aside; %s to %s", path.c_str(),
                 whole ? "finished the move" : "could not finish the move", target.c_str());
    }
    return static_cast<int>(markers.size());
}

std::string linkTarget(const std::string& path) {
    std::string at = path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st;
        if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
        std::string to(static_cast<size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t n = ::readlink(at.c_str(), to.data(), to.size());
        if (n <= 0 || static_cast<size_t>(n) >= to.size()) return path;
        to.resize(static_cast<size_t>(n));
        at = to.front() == '/' ? to : directoryOf(at) + "/" + to;
    }
    return path;  // a loop: pathKind() calls it a link to nothing
}

std::string notOurs(const std::string& requested, const std::string& file) {
    for (const char* suffix : kPlaces) {
        // The store's own place is judged by where the link leads: a link to a place still free
        // is where the store will be made.
        const std::string name = file + suffix;
        const PathKind kind = pathKind(name);
        if (kind == PathKind::Missing || kind == PathKind::Regular || kind == PathKind::Unreachable) continue;
        const std::string shown = *suffix ? name : requested;
        struct stat st;
        const bool link = ::lstat(shown.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && kind != PathKind::DanglingLink;
        return shown + " is " + (link ? "a link to " : "") + describe(kind) +
               (*suffix ? ", where the store's journal belongs" : ", not a store file");
    }
    return "";
}

void setMoveStepHookForTests(MoveStepHook hook) { stepHook = hook; }

std::string asideName(const std::string& path, const char* what) { return freeTarget(path, what); }

}  // namespace eng::storefiles
