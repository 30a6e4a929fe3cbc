/*
 * Holds a store by keeping a descriptor with an exclusive flock open on its lock file. take()
 * never waits: it either wins the lock and writes this program's name into the file, or reads the
 * name found there for holder().
 */
#include "engine/store/StoreLock.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace eng {

namespace {

std::string programName() {
    char name[256] = {};
    // readlink adds no terminating zero; the zeroed buffer and the byte held back supply it.
    const ssize_t n = ::readlink("/proc/self/exe", name, sizeof name - 1);
    if (n <= 0) return "a program";
    const char* slash = std::strrchr(name, '/');
    return slash ? slash + 1 : name;
}

// What the holder wrote: "NAME PID".
std::string describeHolder(int fd) {
    char text[300] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return "another program";
    text[n] = 0;
    char name[256] = {};
    long pid = 0;
    if (std::sscanf(text, "%255s %ld", name, &pid) != 2) return "another program";
    return std::string(name) + " (process " + std::to_string(pid) + ")";
}

}  // namespace

StoreLock::Result StoreLock::take(const std::string& storePath) {
    release();
    holder_.clear();
    const std::string lockPath = storePath + ".lock";
    // No O_TRUNC: until the lock is won, the text in the file may be the current holder's.
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return Result::NoLockFile;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        holder_ = errno == EWOULDBLOCK ? describeHolder(fd) : "another program";
        ::close(fd);
        return Result::Held;
    }
    const std::string me = programName() + " " + std::to_string(::getpid()) + "\n";
    // Emptied first, or a shorter entry would leave the tail of a longer old one behind it.
    if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, me.data(), me.size(), 0) < 0) {
        // The name is only for the message another program prints; the lock holds without it.
    }
    fd_ = fd;
    return Result::Taken;
}

void StoreLock::release() {
    if (fd_ < 0) return;
    ::close(fd_);  // drops the lock
    // Makes a second release(), such as the destructor's, do nothing.
    fd_ = -1;
}

}  // namespace eng
