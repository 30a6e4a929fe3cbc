// UserDefault: the stored settings, typed values by key in one SQLite file.
//
// A key holds one type (int, float or double); reading it as another type gives the default, and
// writing it with another type replaces it. Every read sees the latest write of the run. Writes
// are kept in memory until flush(), which makes all of them durable in one transaction (WAL
// journal), so a process killed at any moment leaves the store as it was after some flush.
//
// A file that is not a database, is not our store or fails its integrity check is renamed to
// "<file>.corrupt-YYYYMMDD-HHMMSS" (with its -wal and -shm files), an error is logged and the
// game starts on an empty store: nothing is silently destroyed. A file that cannot be opened for
// a passing reason (locked, no permission) is left alone and the run keeps its settings in memory.
// Keys are data, never SQL text.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

enum class StoreType { Int, Float, Double };
const char* storeTypeName(StoreType type);  // "int", "float", "double"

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
    // False only when no file could be opened at all; the store then keeps values in memory for
    // the run and every flush fails.
    bool open(const std::string& path);
    // Flushes pending writes and closes the file. The next access opens the default file again
    // ("UserDefault.sqlite" in the writable directory) unless open() is called first.
    void close();
    bool isOpen() const { return db_ != nullptr; }
    const std::string& path() const { return path_; }
    // Where open() moved a broken file; empty when it did not.
    const std::string& movedAsidePath() const { return movedAside_; }

    int getIntegerForKey(const std::string& key, int defaultValue);
    float getFloatForKey(const std::string& key, float defaultValue);
    double getDoubleForKey(const std::string& key, double defaultValue);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    // NaN is refused (logged; the key keeps its value): the file cannot hold it.

    // Writes everything changed since the last flush in one transaction. False (and logged) when
    // the transaction failed; the changes then stay pending for the next flush.
    bool flush();
    std::size_t pendingCount() const { return dirty_.size(); }
    // Transactions committed since the process started (diagnostics and tests).
    std::uint64_t commitCount() const { return commits_; }

    // Every key starting with `prefix`, in key order, with its latest value (flushed or not).
    std::vector<StoreEntry> keys(const std::string& prefix = "");

private:
    UserDefault();
    enum class OpenResult { Ok, Damaged, Failed };
    struct Value {
        StoreType type;
        double value;
    };
    void ensureOpen();
    OpenResult openFile(const std::string& path);
    static OpenResult checkFile(const std::string& path);
    OpenResult failure(bool schemaError = false) const;
    bool prepareStatements();
    bool loadAll();
    void closeHandle();
    bool moveAside(const std::string& path);
    void set(const std::string& key, StoreType type, double value);
    bool get(const std::string& key, StoreType type, double& value);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    bool opened_ = false;  // open() or the default open has run
    std::string path_;
    std::string movedAside_;
    std::map<std::string, Value> values_;
    std::set<std::string> dirty_;
    std::uint64_t commits_ = 0;
};

}  // namespace eng
