// UserDefault: the stored settings, typed values by key in one SQLite file.
//
// A key holds one type (int, float or double); reading it as another type gives the default, and
// writing it with another type replaces it. Every read sees the latest write of the run. Writes
// are kept in memory until flush(), which makes all of them durable in one transaction (WAL
// journal), so a process killed at any moment leaves the store as it was after some flush.
//
// Nothing the player stored is destroyed or rewritten behind their back, and every such event is
// logged as an error:
// - A file that is not a database, fails its integrity check or is another program's database
//   (one with tables but not ours), and anything at the path that is not a file (a directory, a
//   FIFO, a link to nothing), is moved aside unchanged to "<file>.corrupt-YYYYMMDD-HHMMSS" with
//   its -wal and -shm files, and the game starts on an empty store. The move survives a kill: a
//   run that finds it half-done finishes it first.
// - Something that is not a file where a journal file belongs (a directory at "-wal") is moved
//   aside alone; the store itself opens as usual.
// - A store that cannot be written (read-only file, directory or file system) is read from a
//   private copy; the run sees its settings, and open() and every flush return false.
// - A value the type it is stored under cannot hold (an int beyond 32 bits) reads as absent, so
//   the game gets its default; the row stays in the file until the game writes that key.
// - A file that cannot be opened for a passing reason (locked, no permission) is left alone and
//   the run keeps its settings in memory.
// - A store another program holds (StoreLock) is not opened at all; heldBy() names the holder.
// - A store deleted, renamed or replaced while it is open is noticed at the next flush (flush()).
// Keys are data, never SQL text.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/store/PublishedValues.h"
#include "engine/store/StoreLock.h"
#include "engine/store/StoredValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

// One stored value; `value` holds an int, float or double exactly.
struct StoreEntry {
    std::string key;
    StoreType type = StoreType::Int;
    double value = 0;
};

class UserDefault {
public:
    static UserDefault& instance();
    ~UserDefault();

    // Opens (or creates) the store at `path`, flushing and closing any open one first. A broken
    // file is moved aside and an empty store opened (movedAsidePath() names where it went).
    // False when this run's writes cannot be saved: no file could be opened (values are kept in
    // memory for the run) or the store is read-only (its values are read; isReadOnly()). Every
    // flush then fails.
    bool open(const std::string& path);
    // Flushes pending writes and closes the file. The next access opens the default file again
    // ("UserDefault.sqlite" in the writable directory) unless open() is called first.
    void close();
    bool isOpen() const { return db_ != nullptr; }
    bool isReadOnly() const { return readOnly_; }
    const std::string& path() const { return path_; }
    // Where open() moved a broken file; empty when it did not.
    const std::string& movedAsidePath() const { return movedAside_; }
    // The program holding the store when open() found it in use ("kelpo (process 12)"); empty
    // otherwise. Such a store is not read or written at all: a second program must not run on it.
    const std::string& heldBy() const { return heldBy_; }

    int getIntegerForKey(const std::string& key, int defaultValue);
    float getFloatForKey(const std::string& key, float defaultValue);
    double getDoubleForKey(const std::string& key, double defaultValue);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    // NaN is refused (logged; the key keeps its value): the file cannot hold it.

    // Any thread (the host): the value as of the last flush, or as opened; the default when the
    // key is absent or holds another type. Never opens the store.
    int getFlushedIntegerForKey(const std::string& key, int defaultValue) const;
    float getFlushedFloatForKey(const std::string& key, float defaultValue) const;
    double getFlushedDoubleForKey(const std::string& key, double defaultValue) const;

    // Writes everything changed since the last flush in one transaction. False (and logged) when
    // the transaction failed; the changes then stay pending for the next flush.
    // Before writing it checks that the file at the path is still the one opened: a store deleted,
    // renamed or replaced meanwhile is never written through its old journal (which the next
    // start would apply to whatever file is there). The run's settings then go on, whole, in a new
    // store at the path, or beside it ("<path>.session-YYYYMMDD-HHMMSS") when another file has
    // taken its place, which is left as it is. Logged as an error naming the files.
    bool flush();
    std::size_t pendingCount() const { return dirty_.size(); }
    // Transactions committed since the process started (diagnostics and tests).
    std::uint64_t commitCount() const { return commits_; }

    // Every key starting with `prefix`, in key order, with its latest value (flushed or not).
    std::vector<StoreEntry> keys(const std::string& prefix = "");

private:
    UserDefault();
    enum class OpenResult { Ok, Damaged, Foreign, Failed };
    using Value = TypedValue;
    bool openAt(const std::string& path);
    void ensureOpen();
    OpenResult openFile(const std::string& path);
    OpenResult readCopy(const std::string& path);
    OpenResult inspect(const std::string& file);
    OpenResult failure() const;
    bool prepareStatements();
    bool loadAll(sqlite3* db, const std::string& file);
    void closeHandle();
    bool clearObstacles(const std::string& path);
    bool moveAside(const std::string& path, const char* why);
    void rememberFileIdentity();
    bool fileWasMoved() const;
    void continueInNewFile();
    void set(const std::string& key, StoreType type, double value);
    bool get(const std::string& key, StoreType type, double& value);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    bool opened_ = false;  // open() or the default open has run
    bool readOnly_ = false;  // values were read from a store this run cannot write
    std::string path_;
    std::string movedAside_;
    std::string heldBy_;
    StoreLock lock_;                              // one program on the store at a time
    std::uint64_t fileDevice_ = 0, fileInode_ = 0;  // the file opened at path_; 0, 0 unknown
    std::map<std::string, Value> values_;
    std::set<std::string> dirty_;
    PublishedValues published_;  // what other threads read: values_ as of the last flush
    std::uint64_t commits_ = 0;
};

}  // namespace eng
