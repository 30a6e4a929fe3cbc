// One program on a store at a time: an exclusive `flock` on the store file itself, held from open
// to close. Locking the file rather than a name beside it makes every way of reaching it (a
// symlink, a hard link, another spelling of the path) meet the same lock, and leaves nothing at
// the path that could be a directory or a link. The holder is named from the kernel's list of
// locks (/proc/locks), so the file carries no extra data. The kernel drops the lock with the
// process, so a killed run never leaves its store taken.
//
// The lock is a separate open file description of the store. It is taken before SQLite opens the
// file and dropped after SQLite has closed it: closing a descriptor of a file drops the process's
// POSIX locks on it, and those are SQLite's.
#pragma once

#include <sys/types.h>

#include <string>

namespace eng {

class StoreLock {
public:
    StoreLock() = default;
    ~StoreLock() { release(); }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    enum class Result {
        Taken,  // this process holds the store (the file is made empty when it was missing)
        Held,        // another program holds it: holder() says which
        CannotOpen,  // the file cannot be opened or made (no permission, no directory): error() says why
        Failed       // it opens but cannot be locked, or is no file: error() says why
    };
    // Locks the file at `storePath` (following links), making an empty one when nothing is there.
    // A lock already held by this object is kept until the new one is taken, so a store that moves
    // aside and is replaced is never unlocked in between.
    Result take(const std::string& storePath);
    void release();
    bool held() const { return fd_ >= 0; }
    // A descriptor of the locked file, for looking at it without opening it again (closing another
    // descriptor of it would drop SQLite's locks); -1 when nothing is held.
    int descriptor() const { return fd_; }
    // Whether `storePath` still names the locked file.
    bool covers(const std::string& storePath) const;
    // "kelpo-drive (process 1234)", or "another program" when the kernel does not say.
    const std::string& holder() const { return holder_; }
    const std::string& error() const { return error_; }

private:
    int fd_ = -1;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    std::string holder_;
    std::string error_;
};

}  // namespace eng
