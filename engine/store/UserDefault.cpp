#include "engine/store/UserDefault.h"

#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <optional>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/resources/FileUtils.h"
#include "engine/store/StoreFiles.h"
#include "engine/store/StoreImage.h"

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

// The writing connection's VFS: "unix-excl" holds one exclusive POSIX lock on the file from its
// first read to its close, instead of taking and dropping SQLite's locks around every
// transaction, and keeps the WAL index in the process's memory rather than in a "-shm" file, so
// that a flush makes no locking system call at all (six per flush before). Our flock already
// keeps every other program off the store (StoreLock.h); connections of this process still
// share the file and its index. Null (the default VFS) where a build lacks it.
const char* storeVfs() {
    static const char* const name = sqlite3_vfs_find("unix-excl") ? "unix-excl" : nullptr;
    return name;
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
bool UserDefault::open(const std::string& requested) {
    const bool ok = openAt(requested);
    ++keysVersion_;
    publishAll();
    return ok;
}

bool UserDefault::openAt(const std::string& requested) {
    close();
    opened_ = true;
    movedAside_.clear();
    refusal_.clear();
    heldBy_.clear();
    salvaged_ = 0;
    values_.clear();
    dirty_.clear();
    filesCheckDue_ = true;
    if (size_t slash = requested.rfind('/'); slash != std::string::npos && slash > 0)
        FileUtils::createDirectories(requested.substr(0, slash));
    // Through a link the store is the file it leads to: its journals and its moves stay beside it.
    const std::string path = storefiles::linkTarget(requested);
    path_ = path;
    // A directory, a FIFO, a device... is the user's, never the store's, and is left as it is
    // (opening a FIFO would also block for ever).
    if (const std::string why = storefiles::notOurs(requested, path); !why.empty())
        return refuse(why + "; it is left alone");
    // A store this run cannot write is only read (from a copy), and its directory stays untouched.
    const bool readOnly = storefiles::pathKind(path) == PathKind::Regular && !storefiles::isWritable(path);
    if (!readOnly) {
        if (!lockStore(path)) return false;
        // A move a killed run left half-done takes the locked file away: the new one is locked in turn.
        if (storefiles::finishInterruptedMoves(path) > 0 && !lock_.covers(path) && !lockStore(path)) return false;
    } else {
        storefiles::finishInterruptedMoves(path);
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
    readOnly_ = false;
    if (result == OpenResult::Failed) {
        // Locked, unreadable or on a full disk: the file may be sound, so it is left alone.
        values_.clear();
        logError(kTag, "cannot open the store %s; settings of this run will not be saved", path.c_str());
        return false;
    }
    if (result == OpenResult::Foreign) {
        values_.clear();
        lock_.release();
        return refuse(path + " is another program's database (it has no settings table); it is left alone");
    }
    // Damaged: what it still gave (values_) goes on in a new store; the file is kept beside it.
    if (!moveAside(path, "is damaged or not a database")) {
        // Never write over a file we could not keep: run on memory alone.
        logError(kTag, "store %s is unusable and could not be moved aside; settings of this run will not be saved",
                 path.c_str());
        return false;
    }
    if (!lockStore(path)) return false;
    if (!startOverWithTheRunsValues()) {
        logError(kTag, "cannot create the store %s; settings of this run will not be saved", path.c_str());
        return false;
    }
    return true;
}

// The caller of open() says it (refusal()), once; the game's own first read says it in ensureOpen.
bool UserDefault::refuse(const std::string& why) {
    refusal_ = why;
    logInfo(kTag, "%s", why.c_str());
    return false;
}

// A store another program holds, or one that opens but cannot be locked, is refused. One that
// cannot be opened or made at all is run in memory: nothing can write it, so no second program.
bool UserDefault::lockStore(const std::string& path) {
    switch (lock_.take(path)) {
        case StoreLock::Result::Taken: return true;
        case StoreLock::Result::Held:
            heldBy_ = lock_.holder();
            return refuse("the store " + path + " is in use by " + heldBy_ + "; it is left alone");
        case StoreLock::Result::Failed:
            return refuse("cannot lock the store " + path + " (" + lock_.error() + "); it is left alone");
        case StoreLock::Result::CannotOpen: break;
    }
    logError(kTag, "cannot open or create the store %s (%s); settings of this run will not be saved", path.c_str(),
             lock_.error().c_str());
    return false;
}

bool UserDefault::moveAside(const std::string& path, const char* why) {
    std::string target, error;
    if (!storefiles::moveStoreAside(path, "corrupt", target, error)) return false;
    movedAside_ = target;
    logError(kTag, "store %s %s; moved it aside unchanged to %s", path.c_str(), why, target.c_str());
    return true;
}

// A new, empty store at path_ (already locked) gets every value the run holds.
bool UserDefault::startOverWithTheRunsValues() {
    const std::size_t kept = values_.size();
    if (openFile(path_) != OpenResult::Ok || readOnly_) {
        closeHandle();
        readOnly_ = false;
        return false;
    }
    markAllDirty();
    if (kept > 0 && flushOnce() != FlushResult::Ok) return false;
    logError(kTag, "starting on a new store %s with the %zu settings this run holds", path_.c_str(), kept);
    return true;
}

UserDefault::OpenResult UserDefault::openFile(const std::string& path) {
    bool exists = storefiles::pathKind(path) == PathKind::Regular;
    if (exists && !storefiles::isWritable(path)) return readIntoMemory(path);
    if (exists) {
        // Checked and read before any writing connection exists: that one switches the file to
        // WAL and adds our table, which must never happen to a file that is moved aside.
        if (OpenResult check = inspect(path); check != OpenResult::Ok) return check;
    }
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db_, flags, storeVfs()) != SQLITE_OK) {
        logError(kTag, "cannot open %s: %s", path.c_str(), db_ ? sqlite3_errmsg(db_) : "out of memory");
        return failure();
    }
    connectionPid_ = ::getpid();
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyMs);
    // WAL: a commit is one append, and a process killed mid-write leaves the last commit intact.
    // NORMAL: a commit waits for no disk (the WAL is synced at checkpoints), so a catch costs the
    // main thread no fsync; a killed process keeps every commit, a power cut may roll back the last.
    // temp_store=MEMORY: an app has no temporary folder for SQLite's own temporary files.
    if (!exec(db_, "PRAGMA journal_mode=WAL") || !exec(db_, "PRAGMA synchronous=NORMAL") ||
        !exec(db_, "PRAGMA temp_store=MEMORY"))
        return failure();
    if (!exec(db_, "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL)"))
        return failure();
    if (!prepareStatements()) return failure();
    checkpoint();  // what an earlier run left in the -wal goes into the file
    return OpenResult::Ok;
}

// SQLite cannot read a WAL database in a directory it may not write (it needs the -shm file), and
// an app has no temporary folder for a copy, so a read-only store is read into memory with its
// journal applied. The original is never opened by SQLite.
UserDefault::OpenResult UserDefault::readIntoMemory(const std::string& path) {
    std::string error;
    std::optional<std::string> image = storeimage::read(path, error);
    if (!image) {
        logError(kTag, "cannot read the read-only store %s: %s", path.c_str(), error.c_str());
        return OpenResult::Failed;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        logError(kTag, "cannot read the read-only store %s: out of memory", path.c_str());
        sqlite3_close_v2(db);
        return OpenResult::Failed;
    }
    auto* bytes = static_cast<unsigned char*>(sqlite3_malloc64(image->size() ? image->size() : 1));
    if (bytes) std::memcpy(bytes, image->data(), image->size());
    OpenResult result = OpenResult::Failed;
    if (!bytes ||
        sqlite3_deserialize(db, "main", bytes, image->size(), image->size(),
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) != SQLITE_OK)
        logError(kTag, "cannot read the read-only store %s: %s", path.c_str(), sqlite3_errmsg(db));
    else
        result = examine(db, path);
    sqlite3_close_v2(db);
    readOnly_ = result == OpenResult::Ok;
    return result;
}

// Checks `file` on a read-only connection and reads every value from it. Read-only, because a
// writing connection may rewrite the header or drop the journal files of a file it cannot use,
// and those belong with the file when it is moved aside. The one exception is a hot rollback
// journal (a run killed inside a transaction before the store was in WAL mode, as at its first
// creation): only a writing connection can roll it back, which puts the file back as it was
// committed, and until then no read-only check can run.
// A damaged file gives what rows it still can (values_, salvaged_); the caller keeps them.
UserDefault::OpenResult UserDefault::inspect(const std::string& file) {
    sqlite3* db = openReadOnly(file);
    if (db && schemaSize(db) < 0 && (sqlite3_errcode(db) & 0xff) == SQLITE_READONLY) {
        sqlite3_close_v2(db);
        rollBackHotJournal(file);
        db = openReadOnly(file);
    }
    if (!db) return OpenResult::Failed;
    const OpenResult result = examine(db, file);
    if (result == OpenResult::Damaged) {
        // Rows on pages that are still whole read as usual; the first bad page ends the read.
        // writable_schema lets a file shorter than its header says be read at all (the connection
        // is read-only: nothing is written).
        values_.clear();
        ++keysVersion_;
        sqlite3_exec(db, "PRAGMA writable_schema=ON", nullptr, nullptr, nullptr);
        sqlite3_stmt* rows = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT 1 FROM store LIMIT 1", -1, &rows, nullptr) == SQLITE_OK) loadAll(db, file);
        sqlite3_finalize(rows);
        salvaged_ = values_.size();
    }
    sqlite3_close_v2(db);
    return result;
}

// The integrity check, the schema and every value of the open database `db` (read from `file`).
UserDefault::OpenResult UserDefault::examine(sqlite3* db, const std::string& file) {
    // The check's sorts would otherwise go to temporary files, and an app has no folder for them.
    if (!exec(db, "PRAGMA temp_store=MEMORY")) return OpenResult::Failed;
    OpenResult result = OpenResult::Ok;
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
    return result;
}

sqlite3* UserDefault::openReadOnly(const std::string& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        logError(kTag, "cannot open %s: %s", file.c_str(), db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close_v2(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, kBusyMs);
    return db;
}

// The first read of a writing connection rolls a hot journal back (SQLite's own recovery).
void UserDefault::rollBackHotJournal(const std::string& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, kBusyMs);
        if (schemaSize(db) >= 0)
            logError(kTag, "the store %s was left in the middle of a transaction; rolled it back to its last commit",
                     file.c_str());
    }
    sqlite3_close_v2(db);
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
        ++revision_;
    }
    bool ok = rc == SQLITE_DONE;
    if (!ok) logError(kTag, "reading %s failed: %s", file.c_str(), sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
    return ok;
}

void UserDefault::forgetHandle() {
    upsert_ = begin_ = commit_ = rollback_ = nullptr;
    db_ = nullptr;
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
    // A forked child holds a copy of its parent's connection, and SQLite's close would checkpoint
    // and remove the parent's journal (the child's copy of the index says no one else has the
    // file): the child only forgets the connection, writing nothing.
    if (db_ && ::getpid() != connectionPid_) forgetHandle();
    if (db_ && !dirty_.empty()) flush();
    // Damage found now still finds the run's values in memory: they go on in a new store.
    if (db_) {
        if (const std::string damage = damageSeen(); !damage.empty()) recoverFromDamage(damage);
    }
    closeHandle();
    lock_.release();
    fileBytes_ = walBytes_ = 0;
    opened_ = false;
    readOnly_ = false;
    values_.clear();
    dirty_.clear();
    ++revision_;
    ++keysVersion_;
    publishAll();
}

void UserDefault::ensureOpen() {
    if (opened_) return;
    const std::string path = FileUtils::instance().getWritablePath() + kDefaultFile;
    if (!open(path) && !refusal_.empty()) logError(kTag, "%s", refusal_.c_str());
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
    if (inserted) ++keysVersion_;
    if (!inserted) {
        if (it->second.type == type && it->second.value == value) return;  // nothing to write
        it->second = Value{type, value};
    }
    ++revision_;
    if (!it->second.dirty) {
        it->second.dirty = true;
        dirty_.push_back(it);
    }
}

void UserDefault::markAllDirty() {
    dirty_.clear();
    for (auto it = values_.begin(); it != values_.end(); ++it) {
        it->second.dirty = true;
        dirty_.push_back(it);
    }
}

void UserDefault::publishAll() {
    PublishedValues::Values all;
    for (const auto& [key, v] : values_) all.emplace_hint(all.end(), key, TypedValue{v.type, v.value});
    published_.publishAll(std::move(all));
}

void UserDefault::publishChanges() {
    published_.publish(dirty_.size(), [this](std::size_t i) {
        const Values::iterator it = dirty_[i];
        return std::pair<const std::string&, TypedValue>(it->first, TypedValue{it->second.type, it->second.value});
    });
}

void UserDefault::clearDirty() {
    for (Values::iterator it : dirty_) it->second.dirty = false;
    dirty_.clear();
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    double v;
    return get(key, StoreType::Int, v) ? static_cast<int>(v) : defaultValue;
}

int UserDefault::getIntegerForKey(PolledKey& key, int defaultValue) {
    ensureOpen();
    if (key.keysVersion_ != keysVersion_) {
        const auto it = values_.find(key.name_);
        key.value_ = it == values_.end() ? nullptr : &it->second;
        key.keysVersion_ = keysVersion_;
    }
    const auto* v = static_cast<const Value*>(key.value_);
    return v && v->type == StoreType::Int ? static_cast<int>(v->value) : defaultValue;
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

// -- The file under the running game (how it is watched: UserDefaultFileWatch.cpp) ---------------
// The damaged file goes aside with its journal as it is (no checkpoint into it), and every value of
// the run goes into a new store at the path.
bool UserDefault::recoverFromDamage(const std::string& why) {
    logError(kTag, "the store %s was damaged while the game ran (%s); this run's settings go on in a new store",
             path_.c_str(), why.c_str());
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    int persist = 1;
    sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
    closeHandle();
    fileBytes_ = walBytes_ = 0;
    if (!moveAside(path_, "was damaged while the game ran") || !lockStore(path_) ||
        !startOverWithTheRunsValues()) {
        closeHandle();
        logError(kTag, "cannot replace the damaged store %s; this run's settings stay in memory", path_.c_str());
        return false;
    }
    return true;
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
    fileBytes_ = walBytes_ = 0;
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
    if (!lockStore(target) || openFile(target) != OpenResult::Ok) {
        closeHandle();
        logError(kTag, "cannot create %s; this run's settings stay in memory", target.c_str());
        return;
    }
    markAllDirty();
}

// -- Flush ---------------------------------------------------------------------------------------
bool UserDefault::flush() {
    ensureOpen();
    if (dirty_.empty()) return true;
    // The host sees the run's values at each flush, also when the file cannot take them.
    publishChanges();
    const bool look = db_ && filesCheckDue();
    if (look) {
        if (fileWasMoved()) continueInNewFile();
        if (db_) {
            if (const std::string damage = damageSeen(); !damage.empty()) recoverFromDamage(damage);
        }
    }
    if (!db_) {
        logError(kTag, "flush of %zu changes to %s failed (%s); they stay pending", dirty_.size(), path_.c_str(),
                 readOnly_ ? "the store cannot be written" : "no store file is open");
        return false;
    }
    FlushResult result = flushOnce();
    // SQLite found the file damaged under the transaction: the run's values go on in a new store.
    if (result == FlushResult::Damaged && recoverFromDamage(sqlite3_errstr(SQLITE_CORRUPT))) result = FlushResult::Ok;
    // The sizes the next look compares with: the files only grow under SQLite until a checkpoint.
    if (look && db_ && result == FlushResult::Ok) noteFileSize();
    return result == FlushResult::Ok && dirty_.empty();
}

// One transaction of every pending change.
UserDefault::FlushResult UserDefault::flushOnce() {
    auto failed = [this](const char* why) {
        const bool damaged = isDamageCode(db_);
        logError(kTag, "flush of %zu changes to %s failed (%s); they stay pending", dirty_.size(), path_.c_str(), why);
        return damaged ? FlushResult::Damaged : FlushResult::Failed;
    };
    if (!step(db_, begin_)) return failed(sqlite3_errmsg(db_));
    for (Values::iterator entry : dirty_) {
        const std::string& key = entry->first;
        const Value& v = entry->second;
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(upsert_, 2, storeTypeName(v.type), -1, SQLITE_STATIC);
        if (v.type == StoreType::Int)
            sqlite3_bind_int(upsert_, 3, static_cast<int>(v.value));
        else
            sqlite3_bind_double(upsert_, 3, v.value);
        if (!step(db_, upsert_)) {
            std::string why = sqlite3_errmsg(db_);
            FlushResult result = failed(why.c_str());
            step(db_, rollback_);
            return result;
        }
    }
    if (!step(db_, commit_)) {
        std::string why = sqlite3_errmsg(db_);
        FlushResult result = failed(why.c_str());
        if (!sqlite3_get_autocommit(db_)) step(db_, rollback_);
        return result;
    }
    ++commits_;
    clearDirty();
    return FlushResult::Ok;
}

bool UserDefault::checkpoint() {
    filesCheckDue_ = true;
    if (!db_) return false;
    int logFrames = 0, copied = 0;
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &logFrames, &copied);
    if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY)
        logWarn(kTag, "checkpoint of %s failed: %s", path_.c_str(), sqlite3_errmsg(db_));
    noteFileSize();
    return rc == SQLITE_OK;
}

}  // namespace eng
