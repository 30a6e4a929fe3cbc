// The store's files as the file system sees them: what sits at a path (found without opening it,
// since opening a FIFO blocks for ever), whether it may be written, and the kill-safe move of a
// damaged store and its journal files to a timestamped name beside it.
#pragma once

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

// Moves `path` and its journal files to "<path>.corrupt-YYYYMMDD-HHMMSS[-n]" (`target`). A marker
// "<target>.moving" is created first and removed last, and the journal files go before the
// database, so a process killed half-way leaves a move that finishInterruptedMoves() completes.
bool moveStoreAside(const std::string& path, std::string& target);
// Moves one entry (a directory where a journal file belongs) to "<path>.corrupt-...": one rename.
bool moveEntryAside(const std::string& path, std::string& target);
// A free "<path>.<what>-YYYYMMDD-HHMMSS[-n]" name beside `path` (nothing there, nor its journals).
std::string asideName(const std::string& path, const char* what);
// Completes every move of `path` that a killed process left half-done; returns how many.
int finishInterruptedMoves(const std::string& path);

// Tests kill the process inside moveStoreAside(): the hook runs after each of its steps (1 = the
// marker made, then one per rename, the last once the marker is gone).
using MoveStepHook = void (*)(int step);
void setMoveStepHookForTests(MoveStepHook hook);

}  // namespace eng::storefiles
