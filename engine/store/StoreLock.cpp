#include "engine/store/StoreLock.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace eng {

namespace {

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The program's name as it was started (its first argument without the folder), else the
// kernel's short name.
std::string programName(long pid) {
    const std::string proc = "/proc/" + std::to_string(pid);
    std::string name = fileText(proc + "/cmdline");
    name = name.substr(0, name.find('\0'));
    if (const size_t slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
    if (name.empty()) {
        name = fileText(proc + "/comm");
        while (!name.empty() && name.back() == '\n') name.pop_back();
    }
    return name;
}

// The process holding a flock on the file, from lines such as
// "3: FLOCK  ADVISORY  WRITE 1234 fe:00:10954156 0 EOF" (device as hex major:minor, inode).
std::string describeHolder(const struct stat& file) {
    std::istringstream locks(fileText("/proc/locks"));
    char wanted[64];
    std::snprintf(wanted, sizeof wanted, "%02x:%02x:%llu", major(file.st_dev), minor(file.st_dev),
                  static_cast<unsigned long long>(file.st_ino));
    for (std::string line; std::getline(locks, line);) {
        if (line.find("->") != std::string::npos) continue;  // a waiter, not the holder
        std::istringstream fields(line);
        std::string number, kind, mode, access, where;
        long pid = 0;
        if (!(fields >> number >> kind >> mode >> access >> pid >> where) || kind != "FLOCK" || where != wanted)
            continue;
        const std::string name = programName(pid);
        return (name.empty() ? std::string("a program") : name) + " (process " + std::to_string(pid) + ")";
    }
    return "another program";
}

}  // namespace

StoreLock::Result StoreLock::take(const std::string& storePath) {
    holder_.clear();
    error_.clear();
    if (covers(storePath)) return Result::Taken;  // a second lock of our own would meet the first
    // A file moved away and replaced between the open and the lock is locked again at the path.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // O_NONBLOCK: a FIFO put at the path meanwhile must not block the open.
        const int fd = ::open(storePath.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
        if (fd < 0) {
            error_ = std::strerror(errno);
            return Result::CannotOpen;
        }
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            error_ = "it is not a file";
            ::close(fd);
            return Result::Failed;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int why = errno;
            if (why == EWOULDBLOCK) holder_ = describeHolder(st);
            else error_ = std::strerror(why);
            ::close(fd);
            return why == EWOULDBLOCK ? Result::Held : Result::Failed;
        }
        struct stat now {};
        if (::stat(storePath.c_str(), &now) == 0 && now.st_dev == st.st_dev && now.st_ino == st.st_ino) {
            release();
            fd_ = fd;
            device_ = st.st_dev;
            inode_ = st.st_ino;
            return Result::Taken;
        }
        ::close(fd);
    }
    error_ = "the file at the path keeps changing";
    return Result::Failed;
}

bool StoreLock::covers(const std::string& storePath) const {
    struct stat st {};
    return fd_ >= 0 && ::stat(storePath.c_str(), &st) == 0 && st.st_dev == device_ && st.st_ino == inode_;
}

void StoreLock::release() {
    if (fd_ < 0) return;
    ::close(fd_);  // drops the lock (a forked child's copy of the descriptor keeps it)
    fd_ = -1;
}

}  // namespace eng
