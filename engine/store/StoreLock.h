// One program on a store at a time: an exclusive lock on "<store>.lock" beside the file, held from
// open to close. The holder writes its name and process id into the lock file so that a second
// program can say who holds the store. The lock file stays in place (removing it would race with
// the next holder); only the lock itself says whether a store is taken. The kernel drops the lock
// with the process, so a killed run never leaves its store taken.
#pragma once

#include <string>

namespace eng {

class StoreLock {
public:
    StoreLock() = default;
    ~StoreLock() { release(); }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    enum class Result {
        Taken,     // this process holds the store
        Held,      // another program holds it: holder() says which
        NoLockFile // the lock file cannot be made (a read-only directory): nothing can write there
    };
    Result take(const std::string& storePath);
    void release();
    // "kelpo-drive (process 1234)", or "another program" when the lock file names nobody.
    const std::string& holder() const { return holder_; }

private:
    int fd_ = -1;
    std::string holder_;
};

}  // namespace eng
