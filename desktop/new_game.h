// Starting a new game on purpose (--new-game): the old store is moved aside, never deleted, so
// that a new game can always be undone by moving the file back.
#pragma once

#include <ctime>
#include <string>

namespace desktop {

struct MovedStore {
    bool ok = false;     // false: nothing was moved and the old game is where it was
    std::string target;  // where the store went; empty when there was none to move
    std::string error;
};

// Renames `path` to "<path>.saved-YYYYMMDD-HHMMSS" (local time of `now`; "-N" added when taken),
// with its -wal, -shm and -journal files, which hold committed data of the same database. No
// store at `path` is fine: ok, no target.
MovedStore moveStoreAside(const std::string& path, std::time_t now);

}  // namespace desktop
