#include "engine/store/UserDefault.h"

#include <sqlite3.h>
#include <errno.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/resources/FileUtils.h"
#include "engine/store/StoreFiles.h"

namespace eng {
namespace {

using storefiles::PathKind;

const char* kTag = "UserDefault";
const char* kDefaultFile = "UserDefault.sqlite";
const int kBusyMs = 500;  // another process (the host) may hold the file for a moment

// Sections: names of types · statements · opening and moving aside · reads and writes · flush.

// -- Names of types ------------------------------------------------------------------------------
bool typeFromName(const unsigned char* text, StoreType& type) {
    if (!text) return false;
    const char* t = reinterpret_cast<const char*>(text);
    for (StoreType candidate : {StoreType::Int, StoreType::Float, StoreType::Double}) {
        if (std::strcmp(t, storeTypeName(candidate)) == 0) {
            type = candidate;
            return true;
        }
    }
    return false;
}

FileNumber fileNumber(sqlite3_stmt* stmt, int column) {
    switch (sqlite3_column_type(stmt, column)) {
        case SQLITE_INTEGER: return {FileNumber::Kind::Integer, sqlite3_column_int64(stmt, column), 0};
        case SQLITE_FLOAT: return {FileNumber::Kind::Real, 0, sqlite3_column_double(stmt, column)};
        default: return {};
    }
}

// -- Statements ----------------------------------------------------------------------------------
bool exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) == SQLITE_OK) return true;
    logError(kTag, "%s failed: %s", sql, error ? error : sqlite3_errmsg(db));
    sqlite3_free(error);
    return false;
}

bool prepare(sqlite3* db, const char* sql, sqlite3_stmt** stmt) {
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) == SQLITE_OK) return true;
    logError(kTag, "cannot prepare %s: %s", sql, sqlite3_errmsg(db));
    return false;
}

// Runs a statement without results and resets it for the next use.
bool step(sqlite3* db, sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc == SQLITE_DONE) return true;
    logError(kTag, "%s failed: %s", sqlite3_sql(stmt), sqlite3_errmsg(db));
    return false;
}

bool isDamageCode(sqlite3* db) {
    int code = sqlite3_errcode(db) & 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

// The whole file checked page by page; true only for a single "ok". `damaged` tells a file found
// bad from a check that could not run.
bool integrityOk(sqlite3* db, bool& damaged) {
    damaged = false;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) != SQLITE_OK) {
        logError(kTag, "integrity check cannot run: %s", sqlite3_errmsg(db));
        damaged = isDamageCode(db);
        return false;
    }
    bool ok = false;
    int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        ok = text && std::strcmp(reinterpret_cast<const char*>(text), "ok") == 0;
        if (!ok) logError(kTag, "integrity check: %s", text ? reinterpret_cast<const char*>(text) : "(null)");
        damaged = !ok;
    } else {
        logError(kTag, "integrity check failed: %s", sqlite3_errmsg(db));
        damaged = isDamageCode(db);
    }
    sqlite3_finalize(stmt);
    return ok;
}

// Number of tables, indexes, views and triggers; -1 when the schema cannot be read.
int schemaSize(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    int n = -1;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_schema", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        n = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    return n;
}

// Whether something other than a file sits where the store or a journal file must be.
bool isObstacle(PathKind kind) {
    return kind != PathKind::Missing && kind != PathKind::Regular && kind != PathKind::Unreachable;
}

// A private directory for the copy of a read-only store, removed with it.
class CopyDir {
public:
    CopyDir() {
        std::error_code ec;
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "kelpo-store-XXXXXX").string();
        if (!ec && ::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~CopyDir() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    CopyDir(const CopyDir&) = delete;
    CopyDir& operator=(const CopyDir&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace

UserDefault& UserDefault::instance() {
    static UserDefault store;
    return store;
}

// The services close() may use are created first so that they are destroyed after the store.
UserDefault::UserDefault() {
    logLevel();
    platform();
    FileUtils::instance();
}

UserDefault::~UserDefault() { close(); }

// -- Opening and moving aside --------------------------------------------------------------------
bool UserDefault::open(const std::string& path) {
    const bool ok = openAt(path);
    published_.publishAll(values_);
    return ok;
}

bool UserDefault::openAt(const std::string& path) {
    close();
    opened_ = true;
    path_ = path;
    movedAside_.clear();
    values_.clear();
    dirty_.clear();
    if (size_t slash = path.rfind('/'); slash != std::string::npos && slash > 0)
        FileUtils::createDirectories(path.substr(0, slash));
    storefiles::finishInterruptedMoves(path);
    if (!clearObstacles(path)) {
        logError(kTag, "cannot clear the way to the store %s; settings of this run will not be saved", path.c_str());
        return false;
    }
    heldBy_.clear();
    // A store this run cannot write is only read (from a copy), and its directory stays untouched.
    const bool readOnly = storefiles::pathKind(path) == PathKind::Regular && !storefiles::isWritable(path);
    if (!readOnly && lock_.take(path) == StoreLock::Result::Held) {
        heldBy_ = lock_.holder();
        logError(kTag, "the store %s is in use by %s; it is left alone", path.c_str(), heldBy_.c_str());
        return false;
    }
    OpenResult result = openFile(path);
    if (result == OpenResult::Ok) {
        if (!movedAside_.empty()) logError(kTag, "starting on an empty store %s", path.c_str());
        if (readOnly_)
            logError(kTag, "store %s cannot be written; its settings are read, but changes of this run will not be saved",
                     path.c_str());
        return !readOnly_;
    }
    closeHandle();
    values_.clear();
    readOnly_ = false;
    if (result == OpenResult::Failed) {
        // Locked, unreadable or on a full disk: the file may be sound, so it is left alone.
        logError(kTag, "cannot open the store %s; settings of this run will not be saved", path.c_str());
        return false;
    }
    const char* why = result == OpenResult::Foreign ? "is another program's database (it has no settings table)"
                                                    : "is damaged or not a database";
    if (!moveAside(path, why)) {
        // Never write over a file we could not keep: run on memory alone.
        logError(kTag, "store %s is unusable and could not be moved aside; settings of this run will not be saved",
                 path.c_str());
        return false;
    }
    if (openFile(path) == OpenResult::Ok && !readOnly_) {
        logError(kTag, "starting on an empty store %s", path.c_str());
        return true;
    }
    closeHandle();
    values_.clear();
    readOnly_ = false;
    logError(kTag, "cannot create the store %s; settings of this run will not be saved", path.c_str());
    return false;
}

// Opening a FIFO blocks for ever and SQLite cannot use a directory, so whatever is not a file is
// moved out of the way before SQLite sees the path. The store's own data stays where it is when
// only a journal's place is taken.
bool UserDefault::clearObstacles(const std::string& path) {
    PathKind kind = storefiles::pathKind(path);
    if (isObstacle(kind)) {
        std::string why = std::string("is ") + storefiles::describe(kind) + ", not a store file";
        return moveAside(path, why.c_str());
    }
    for (const char* suffix : storefiles::kCompanionSuffixes) {
        const std::string journal = path + suffix;
        PathKind journalKind = storefiles::pathKind(journal);
        if (!isObstacle(journalKind)) continue;
        std::string target;
        if (!storefiles::moveEntryAside(journal, target)) return false;
        logError(kTag, "%s was %s where the store's journal belongs; moved it aside to %s", journal.c_str(),
                 storefiles::describe(journalKind), target.c_str());
    }
    return true;
}

bool UserDefault::moveAside(const std::string& path, const char* why) {
    std::string target;
    if (!storefiles::moveStoreAside(path, target)) return false;
    movedAside_ = target;
    logError(kTag, "store %s %s; moved it aside unchanged to %s", path.c_str(), why, target.c_str());
    return true;
}

UserDefault::OpenResult UserDefault::openFile(const std::string& path) {
    bool exists = storefiles::pathKind(path) == PathKind::Regular;
    if (exists && !storefiles::isWritable(path)) return readCopy(path);
    if (exists) {
        // Checked and read before any writing connection exists: that one switches the file to
        // WAL and adds our table, which must never happen to a file that is moved aside.
        if (OpenResult check = inspect(path); check != OpenResult::Ok) return check;
    }
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        logError(kTag, "cannot open %s: %s", path.c_str(), db_ ? sqlite3_errmsg(db_) : "out of memory");
        return failure();
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyMs);
    // WAL: a commit is one append, and a process killed mid-write leaves the last commit intact.
    // NORMAL: a commit waits for no disk (the WAL is synced at checkpoints), so a catch costs the
    // main thread no fsync; a killed process keeps every commit, a power cut may roll back the last.
    if (!exec(db_, "PRAGMA journal_mode=WAL") || !exec(db_, "PRAGMA synchronous=NORMAL")) return failure();
    if (!exec(db_, "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL)"))
        return failure();
    if (!prepareStatements()) return failure();
    rememberFileIdentity();
    return OpenResult::Ok;
}

// SQLite cannot read a WAL database in a directory it may not write (it needs the -shm file), so a
// read-only store is read from a copy of its file and journal in a private directory. The
// original is never opened by SQLite.
UserDefault::OpenResult UserDefault::readCopy(const std::string& path) {
    CopyDir dir;
    if (dir.path().empty()) {
        logError(kTag, "store %s cannot be written and no temporary directory is free to read a copy", path.c_str());
        return OpenResult::Failed;
    }
    const std::string copy = dir.path() + "/store.sqlite";
    std::error_code ec;
    std::filesystem::copy_file(path, copy, ec);
    if (!ec && storefiles::pathKind(path + "-wal") == PathKind::Regular)
        std::filesystem::copy_file(path + "-wal", copy + "-wal", ec);
    if (ec) {
        logError(kTag, "cannot read the read-only store %s: %s", path.c_str(), ec.message().c_str());
        return OpenResult::Failed;
    }
    OpenResult result = inspect(copy);
    readOnly_ = result == OpenResult::Ok;
    return result;
}

// Checks `file` on a read-only connection and reads every value from it. Read-only, because a
// writing connection may rewrite the header or drop the journal files of a file it cannot use,
// and those belong with the file when it is moved aside.
UserDefault::OpenResult UserDefault::inspect(const std::string& file) {
    sqlite3* db = nullptr;
    OpenResult result = OpenResult::Ok;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        logError(kTag, "cannot open %s: %s", file.c_str(), db ? sqlite3_errmsg(db) : "out of memory");
        result = OpenResult::Failed;
    } else {
        sqlite3_busy_timeout(db, kBusyMs);
        bool damaged = false;
        sqlite3_stmt* probe = nullptr;
        if (!integrityOk(db, damaged)) {
            result = damaged ? OpenResult::Damaged : OpenResult::Failed;
        } else if (int objects = schemaSize(db); objects < 0) {
            result = isDamageCode(db) ? OpenResult::Damaged : OpenResult::Failed;
        } else if (objects > 0) {
            // An empty database is a store not yet set up (a run stopped before its first
            // table); one with tables but not ours holds another program's data.
            if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM store", -1, &probe, nullptr) != SQLITE_OK)
                result = (sqlite3_errcode(db) & 0xff) == SQLITE_ERROR ? OpenResult::Foreign : OpenResult::Failed;
            sqlite3_finalize(probe);
            if (result == OpenResult::Ok && !loadAll(db, file)) result = OpenResult::Failed;
        }
    }
    sqlite3_close_v2(db);
    return result;
}

// A file SQLite calls corrupt or no database is damaged. Anything else (locked, no permission,
// disk full) may pass by itself.
UserDefault::OpenResult UserDefault::failure() const {
    if (!db_) return OpenResult::Failed;
    return isDamageCode(db_) ? OpenResult::Damaged : OpenResult::Failed;
}

bool UserDefault::prepareStatements() {
    return prepare(db_,
                   "INSERT INTO store (key, type, value) VALUES (?1, ?2, ?3) "
                   "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                   &upsert_) &&
           prepare(db_, "BEGIN IMMEDIATE", &begin_) && prepare(db_, "COMMIT", &commit_) &&
           prepare(db_, "ROLLBACK", &rollback_);
}

bool UserDefault::loadAll(sqlite3* db, const std::string& file) {
    sqlite3_stmt* stmt = nullptr;
    if (!prepare(db, "SELECT key, type, value FROM store", &stmt)) return false;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const unsigned char* key = sqlite3_column_text(stmt, 0);
        StoreType type;
        // Rows we cannot use are left in the file untouched: not ours to judge, and until the game
        // writes that key its reads give the default.
        if (!key || !typeFromName(sqlite3_column_text(stmt, 1), type)) {
            logWarn(kTag, "skipping a row with key %s and an unknown type", key ? reinterpret_cast<const char*>(key) : "(null)");
            continue;
        }
        std::string name(reinterpret_cast<const char*>(key), static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
        std::optional<double> value = storedValueOf(type, fileNumber(stmt, 2));
        if (!value) {
            const unsigned char* text = sqlite3_column_text(stmt, 2);
            logError(kTag, "%s holds %s, which is no %s value; it reads as absent (its default) until written",
                     name.c_str(), text ? reinterpret_cast<const char*>(text) : "nothing", storeTypeName(type));
            continue;
        }
        values_[name] = Value{type, *value};
    }
    bool ok = rc == SQLITE_DONE;
    if (!ok) logError(kTag, "reading %s failed: %s", file.c_str(), sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
    return ok;
}

void UserDefault::closeHandle() {
    for (sqlite3_stmt** stmt : {&upsert_, &begin_, &commit_, &rollback_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void UserDefault::close() {
    if (db_ && !dirty_.empty()) flush();
    closeHandle();
    lock_.release();
    fileDevice_ = fileInode_ = 0;
    opened_ = false;
    readOnly_ = false;
    values_.clear();
    dirty_.clear();
    published_.publishAll(values_);
}

void UserDefault::ensureOpen() {
    if (!opened_) open(FileUtils::instance().getWritablePath() + kDefaultFile);
}

// -- Reads and writes ----------------------------------------------------------------------------
bool UserDefault::get(const std::string& key, StoreType type, double& value) {
    ensureOpen();
    auto it = values_.find(key);
    if (it == values_.end() || it->second.type != type) return false;
    value = it->second.value;
    return true;
}

void UserDefault::set(const std::string& key, StoreType type, double value) {
    if (value != value) {
        // SQLite stores NaN as NULL, which would fail every later flush: keep the last value.
        logError(kTag, "refused to store NaN under %s", key.c_str());
        return;
    }
    ensureOpen();
    auto [it, inserted] = values_.try_emplace(key, Value{type, value});
    if (!inserted) {
        if (it->second.type == type && it->second.value == value) return;  // nothing to write
        it->second = Value{type, value};
    }
    dirty_.insert(key);
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    double v;
    return get(key, StoreType::Int, v) ? static_cast<int>(v) : defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) {
    double v;
    return get(key, StoreType::Float, v) ? static_cast<float>(v) : defaultValue;
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) {
    double v;
    return get(key, StoreType::Double, v) ? v : defaultValue;
}

void UserDefault::setIntegerForKey(const std::string& key, int value) { set(key, StoreType::Int, value); }
void UserDefault::setFloatForKey(const std::string& key, float value) { set(key, StoreType::Float, value); }
void UserDefault::setDoubleForKey(const std::string& key, double value) { set(key, StoreType::Double, value); }

int UserDefault::getFlushedIntegerForKey(const std::string& key, int defaultValue) const {
    double v;
    return published_.read(key, StoreType::Int, v) ? static_cast<int>(v) : defaultValue;
}

float UserDefault::getFlushedFloatForKey(const std::string& key, float defaultValue) const {
    double v;
    return published_.read(key, StoreType::Float, v) ? static_cast<float>(v) : defaultValue;
}

double UserDefault::getFlushedDoubleForKey(const std::string& key, double defaultValue) const {
    double v;
    return published_.read(key, StoreType::Double, v) ? v : defaultValue;
}

std::vector<StoreEntry> UserDefault::keys(const std::string& prefix) {
    ensureOpen();
    std::vector<StoreEntry> out;
    for (auto it = values_.lower_bound(prefix); it != values_.end() && it->first.starts_with(prefix); ++it)
        out.push_back(StoreEntry{it->first, it->second.type, it->second.value});
    return out;
}

// -- The file under the running game -------------------------------------------------------------
void UserDefault::rememberFileIdentity() {
    struct stat st {};
    if (::stat(path_.c_str(), &st) == 0) {
        fileDevice_ = static_cast<std::uint64_t>(st.st_dev);
        fileInode_ = static_cast<std::uint64_t>(st.st_ino);
    }
}

bool UserDefault::fileWasMoved() const {
    if (fileDevice_ == 0 && fileInode_ == 0) return false;
    struct stat st {};
    if (::stat(path_.c_str(), &st) != 0) return errno == ENOENT;
    return static_cast<std::uint64_t>(st.st_dev) != fileDevice_ || static_cast<std::uint64_t>(st.st_ino) != fileInode_;
}

// The old file, wherever it went, gets every commit of its journal, and the journal is emptied
// through this run's own handle, so that no later start can apply it to another file; closing
// leaves the files at the path alone. Then the whole of this run's settings go into a new file.
void UserDefault::continueInNewFile() {
    const std::string old = path_;
    exec(db_, "PRAGMA wal_checkpoint(TRUNCATE)");
    int persist = 1;  // no unlinking of "<path>-wal" by name: it may belong to the new file
    sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
    closeHandle();
    fileDevice_ = fileInode_ = 0;
    std::string target = old;
    if (storefiles::pathKind(old) != PathKind::Missing) {
        target = storefiles::asideName(old, "session");
        logError(kTag, "the store %s was replaced while the game ran; it is left as it is, and this run's settings "
                 "go on in %s", old.c_str(), target.c_str());
    } else {
        logError(kTag, "the store %s was deleted or moved away while the game ran; this run's settings go on in a "
                 "new store there", old.c_str());
    }
    path_ = target;
    if (openFile(target) != OpenResult::Ok) {
        closeHandle();
        logError(kTag, "cannot create %s; this run's settings stay in memory", target.c_str());
        return;
    }
    for (const auto& entry : values_) dirty_.insert(entry.first);
}

// -- Flush ---------------------------------------------------------------------------------------
bool UserDefault::flush() {
    ensureOpen();
    if (dirty_.empty()) return true;
    // The host sees the run's values at each flush, also when the file cannot take them.
    published_.publish(values_, dirty_);
    auto failed = [this](const char* why) {
        logError(kTag, "flush of %zu changes to %s failed (%s); they stay pending", dirty_.size(), path_.c_str(), why);
        return false;
    };
    if (db_ && fileWasMoved()) continueInNewFile();
    if (!db_) return failed(readOnly_ ? "the store cannot be written" : "no store file is open");
    if (!step(db_, begin_)) return failed(sqlite3_errmsg(db_));
    for (const std::string& key : dirty_) {
        const Value& v = values_.at(key);
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(upsert_, 2, storeTypeName(v.type), -1, SQLITE_STATIC);
        if (v.type == StoreType::Int)
            sqlite3_bind_int(upsert_, 3, static_cast<int>(v.value));
        else
            sqlite3_bind_double(upsert_, 3, v.value);
        if (!step(db_, upsert_)) {
            std::string why = sqlite3_errmsg(db_);
            step(db_, rollback_);
            return failed(why.c_str());
        }
    }
    if (!step(db_, commit_)) {
        std::string why = sqlite3_errmsg(db_);
        if (!sqlite3_get_autocommit(db_)) step(db_, rollback_);
        return failed(why.c_str());
    }
    ++commits_;
    dirty_.clear();
    return true;
}

}  // namespace eng
