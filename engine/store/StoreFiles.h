// The store's files as the file system sees them: what sits at a path (found without opening it,
// since opening a FIFO blocks for ever), whether it may be written, and the kill-safe move of a
// damaged store and its journal files to a timestamped name beside it.
#pragma once

#include <cstdint>
#include <string>

namespace eng::storefiles {

enum class PathKind { Missing, Regular, Directory, Fifo, Socket, Device, DanglingLink, Unreachable };
// What `path` is, following links: a link to a file is Regular, a link to nothing DanglingLink.
// Unreachable when it cannot be looked at (a parent without search permission).
PathKind pathKind(const std::string& path);
const char* describe(PathKind kind);  // "a directory", "a FIFO", ... for log lines

// The journal files SQLite keeps beside a database; they belong with it wherever it goes.
inline constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

// True when the file at `path` and its directory may both be written (SQLite needs both).
bool isWritable(const std::string& path);

// What shows that the open store file (`fd`) was damaged under the running game, or "" when
// nothing does: a file smaller than `bytesBefore` (SQLite never makes a store file smaller, so
// it was cut), or one whose first bytes are no longer a database header. `bytesNow` is its size.
std::string damageSeen(int fd, std::int64_t bytesBefore, std::int64_t& bytesNow);

// Moves `path` and its journal files to "<path>.<what>-YYYYMMDD-HHMMSS[-n]" (`target`); `what` is
// "corrupt" (a damaged store) or "saved" (a game put aside for a new one). A marker
// "<target>.moving" is created first and removed last, and the journal files go before the
// database, so a process killed half-way leaves a move that finishInterruptedMoves() completes.
// On failure what went is put back; `error` says what failed and, when a file could not be put
// back either, where each such file is (the marker then stays, so the next start completes the
// move and the set is whole in one place).
bool moveStoreAside(const std::string& path, const char* what, std::string& target, std::string& error);
// A free "<path>.<what>-YYYYMMDD-HHMMSS[-n]" name beside `path` (nothing there, nor its journals).
std::string asideName(const std::string& path, const char* what);
// Where a link at `path` leads (following links to links), whether or not anything is there yet,
// so that the store's journals and moves stay beside the file itself; `path` when it is no link.
std::string linkTarget(const std::string& path);
// Why the places a store uses hold something that is not the store's: `requested` (the path as
// given, a link followed) or a journal's place beside `file` (linkTarget() of it) holding a
// directory, a FIFO, a socket, a device, a link to nothing or a loop. "" when all are files or free.
std::string notOurs(const std::string& requested, const std::string& file);
// Completes every move of `path` that a killed process left half-done; returns how many.
int finishInterruptedMoves(const std::string& path);

// Tests kill the process inside moveStoreAside(): the hook runs after each of its steps (1 = the
// marker made, then one per rename, the last once the marker is gone).
using MoveStepHook = void (*)(int step);
void setMoveStepHookForTests(MoveStepHook hook);

}  // namespace eng::storefiles
