// UserDefault: the stored settings, typed values by key in one SQLite file.
//
// A key holds one type (int, float or double); reading it as another type gives the default, and
// writing it with another type replaces it. Every read sees the latest write of the run. Writes
// are kept in memory until flush(), which makes all of them durable in one transaction (WAL
// journal), so a process killed at any moment leaves the store as it was after some flush.
//
// Nothing the player stored is destroyed or rewritten behind their back, nothing that is not the
// store's is touched, and every such event is logged as an error:
// - Anything at the path or at a journal's place that is not a file (a directory, a FIFO, a
//   socket, a device, a link to one of those or to nothing) is the user's: open() refuses it and
//   leaves it as it is (refusal() says what it is). So is another program's database (one with
//   tables but not ours). A store reached through a link is the file the link leads to.
// - A file that is not a database or fails its integrity check is moved aside unchanged to
//   "<file>.corrupt-YYYYMMDD-HHMMSS" with its -wal and -shm files; the rows it still gives go on in
//   a new store at the path (salvagedCount()). The move survives a kill: a run that finds it
//   half-done finishes it first.
// - A file left in the middle of a transaction in rollback-journal mode (a kill while the store
//   was first made) is rolled back to its last commit, as SQLite's own recovery does.
// - A store that cannot be written (read-only file, directory or file system) is read into memory
//   with its journal (no temporary file); the run sees its settings, and open() and every flush
//   return false.
// - A value the type it is stored under cannot hold (an int beyond 32 bits) reads as absent, so
//   the game gets its default; the row stays in the file until the game writes that key.
// - A file that cannot be opened for a passing reason (locked, no permission) is left alone and
//   the run keeps its settings in memory.
// - A store another program holds (StoreLock, a lock on the file itself, whatever name reaches
//   it) is not opened at all; heldBy() names the holder. A store that cannot be locked is refused.
// - A store deleted, renamed or replaced while it is open is noticed at the next flush (flush()).
// - A store damaged while it is open (cut short, its header overwritten, or a flush SQLite finds
//   corrupt) is noticed at the next flush or at close: it is moved aside as it is and the run's
//   values, all held in memory, go on in a new store at the path.
// Keys are data, never SQL text.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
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
    // Why open() refused the path, naming it ("the store P is in use by H; ...", "P is a directory,
    // not a store file; ..."); empty when it did not. A refused path is not read, written or
    // moved, and the programs exit 1 with this text rather than run on a store they cannot keep.
    const std::string& refusal() const { return refusal_; }
    // How many settings open() read from a damaged file it moved aside (they are in the new store).
    std::size_t salvagedCount() const { return salvaged_; }

    // A key for a reader that polls the same keys over and over (the autoplayer looks tens of
    // thousands of times a game): found by name once, then read with no name compared until the
    // store's keys change (a key added, an open, a close), when it is found again.
    class PolledKey {
    public:
        explicit PolledKey(std::string name = "") : name_(std::move(name)) {}
        const std::string& name() const { return name_; }

    private:
        friend class UserDefault;
        std::string name_;
        const void* value_ = nullptr;  // its entry in the store's map; null while absent
        std::uint64_t keysVersion_ = 0;  // the store's keysVersion_ it was found at (0: never)
    };
    int getIntegerForKey(PolledKey& key, int defaultValue);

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
    // The next flush looks at the files under the game (moved, replaced, cut short) whenever the
    // last look was; otherwise a flush looks at the first flush after an open or a checkpoint and
    // then at most once a second (a look costs more than the commit itself).
    void checkFilesAtNextFlush() { filesCheckDue_ = true; }
    // Copies every flush from the -wal into the file itself and empties the -wal, so that the
    // file alone holds what was flushed (moved without its journal, or with a backup put back
    // beside an old journal, it loses nothing and gains nothing). It waits for the disk twice
    // (some 0.5 ms here, far more on a phone's flash), so it runs at open, when the game goes to
    // the background and at close, not at every flush. False when it could not run now (a reader
    // of the host's): the flushes stay safe in the -wal.
    bool checkpoint();
    std::size_t pendingCount() const { return dirty_.size(); }
    // Changes whenever any value a read can see changes (a write, an open, a close), so that a
    // reader polling many keys can skip a look at a store that has not changed.
    std::uint64_t revision() const { return revision_; }
    // Transactions committed since the process started (diagnostics and tests).
    std::uint64_t commitCount() const { return commits_; }

    // Every key starting with `prefix`, in key order, with its latest value (flushed or not).
    std::vector<StoreEntry> keys(const std::string& prefix = "");

private:
    UserDefault();
    enum class OpenResult { Ok, Damaged, Foreign, Failed };
    struct Value {
        StoreType type;
        double value;
        bool dirty = false;  // changed since the last flush (listed in dirty_)
    };
    using Values = std::map<std::string, Value>;
    bool openAt(const std::string& path);
    void publishAll();
    void publishChanges();
    void ensureOpen();
    OpenResult openFile(const std::string& path);
    OpenResult readIntoMemory(const std::string& path);
    OpenResult inspect(const std::string& file);
    OpenResult examine(sqlite3* db, const std::string& file);
    OpenResult failure() const;
    bool prepareStatements();
    bool loadAll(sqlite3* db, const std::string& file);
    void closeHandle();
    void forgetHandle();
    bool moveAside(const std::string& path, const char* why);
    bool fileWasMoved() const;
    void continueInNewFile();
    bool refuse(const std::string& why);
    bool lockStore(const std::string& path);
    bool startOverWithTheRunsValues();
    sqlite3* openReadOnly(const std::string& file);
    void rollBackHotJournal(const std::string& file);
    std::string damageSeen() const;
    void noteFileSize();
    bool recoverFromDamage(const std::string& why);
    enum class FlushResult { Ok, Failed, Damaged };
    FlushResult flushOnce();
    void set(const std::string& key, StoreType type, double value);
    void markAllDirty();
    void clearDirty();
    bool filesCheckDue();
    bool get(const std::string& key, StoreType type, double& value);

    sqlite3* db_ = nullptr;
    long connectionPid_ = 0;  // the process that opened db_ (a forked child must not close it)
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    bool opened_ = false;  // open() or the default open has run
    bool readOnly_ = false;  // values were read from a store this run cannot write
    std::string path_;
    std::string movedAside_;
    std::string heldBy_;
    std::string refusal_;
    StoreLock lock_;                              // one program on the store at a time
    std::int64_t fileBytes_ = 0, walBytes_ = 0;  // the file's and its -wal's sizes after the last flush
    std::size_t salvaged_ = 0;
    Values values_;
    std::uint64_t revision_ = 0;
    std::uint64_t keysVersion_ = 1;  // changes whenever a key is added or the map is refilled (PolledKey)
    // The values changed since the last flush, in the order they first changed (map iterators stay
    // valid until the map is cleared, and then so is this).
    std::vector<Values::iterator> dirty_;
    // The files under the game are looked at (moved? damaged?) at the first flush after an open or a
    // checkpoint, then at most once a second, not at every flush: see flush().
    bool filesCheckDue_ = true;
    std::chrono::steady_clock::time_point filesCheckedAt_{};
    PublishedValues published_;  // what other threads read: values_ as of the last flush
    std::uint64_t commits_ = 0;
};

}  // namespace eng
