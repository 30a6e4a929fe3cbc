// Starting a new game on purpose (--new-game): the old store is moved aside, never deleted, so
// that a new game can always be undone by moving the file back.
#pragma once

#include <string>

namespace desktop {

struct MovedStore {
    bool ok = false;     // false: nothing was moved and the old game is where it was (error says)
    std::string target;  // where the store went; empty when there was none to move
    std::string error;
};

// Renames the store at `path` (the file a link leads to) to "<path>.saved-YYYYMMDD-HHMMSS" (the
// platform clock's local time; "-N" added when taken), with its -wal, -shm and -journal files,
// which hold committed data of the same database. The store is locked first: one another program
// holds is refused and nothing of it moves, as is anything at the path that is not a file. The
// move is the store's own kill-safe one. No store at `path` is fine: ok, no target.
MovedStore moveStoreAside(const std::string& path);

}  // namespace desktop
