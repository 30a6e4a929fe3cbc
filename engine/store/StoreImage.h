// A store read into memory whole, with its journal applied, for a store this run cannot write:
// SQLite cannot open a WAL database in a folder it may not write (it needs the -shm file there),
// and an app has no temporary folder to put a copy in.
#pragma once

#include <optional>
#include <string>

namespace eng::storeimage {

// Writes every committed transaction of the WAL journal `wal` over the database bytes `db`, as a
// checkpoint would. Frames after the last commit, a torn frame and everything after it
// (wrong salt or checksum) are ignored, as SQLite ignores them. Returns the number of frames written;
// a `wal` that is empty or no journal writes nothing.
int applyJournal(std::string& db, const std::string& wal);

// The bytes of the database at `path` with its "-wal" journal applied, marked as a database
// without a journal (legacy mode), as an in-memory database must be; nothing (and `error` says
// why) when the file cannot be read.
std::optional<std::string> read(const std::string& path, std::string& error);

}  // namespace eng::storeimage
