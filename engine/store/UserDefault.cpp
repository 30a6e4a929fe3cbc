#include "engine/store/UserDefault.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/resources/FileUtils.h"

namespace eng {
namespace {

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

// The whole file checked page by page; true only for a single "ok". `damaged` tells a file found
// bad from a check that could not run.
bool integrityOk(sqlite3* db, bool& damaged) {
    damaged = false;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) != SQLITE_OK) {
        logError(kTag, "integrity check cannot run: %s", sqlite3_errmsg(db));
        int code = sqlite3_errcode(db) & 0xff;
        damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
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
        int code = sqlite3_errcode(db) & 0xff;
        damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
    }
    sqlite3_finalize(stmt);
    return ok;
}

bool pathExists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

std::string timestamp() {
    std::tm t = platform().clock->localTime(platform().clock->now());
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                  t.tm_min, t.tm_sec);
    return text;
}

}  // namespace

const char* storeTypeName(StoreType type) {
    switch (type) {
        case StoreType::Int: return "int";
        case StoreType::Float: return "float";
        case StoreType::Double: return "double";
    }
    return "int";
}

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
    close();
    opened_ = true;
    path_ = path;
    movedAside_.clear();
    values_.clear();
    dirty_.clear();
    if (size_t slash = path.rfind('/'); slash != std::string::npos && slash > 0)
        FileUtils::createDirectories(path.substr(0, slash));
    OpenResult result = openFile(path);
    if (result == OpenResult::Ok) return true;
    closeHandle();
    values_.clear();
    if (result == OpenResult::Failed) {
        // Locked, unreadable or on a full disk: the file may be sound, so it is left alone.
        logError(kTag, "cannot open the store %s; settings of this run will not be saved", path.c_str());
        return false;
    }
    if (pathExists(path) && !moveAside(path)) {
        // Never write over a file we could not keep: run on memory alone.
        logError(kTag, "store %s is unusable and could not be moved aside; settings of this run will not be saved",
                 path.c_str());
        return false;
    }
    if (openFile(path) == OpenResult::Ok) {
        if (!movedAside_.empty()) logError(kTag, "starting on an empty store %s", path.c_str());
        return true;
    }
    closeHandle();
    values_.clear();
    logError(kTag, "cannot create the store %s; settings of this run will not be saved", path.c_str());
    return false;
}

// The check runs on a read-only connection: a writable one may rewrite or drop the journal files
// of a file it cannot read, and those belong with the damaged file when it is moved aside.
UserDefault::OpenResult UserDefault::checkFile(const std::string& path) {
    if (!pathExists(path)) return OpenResult::Ok;
    sqlite3* db = nullptr;
    OpenResult result = OpenResult::Ok;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        logError(kTag, "cannot open %s: %s", path.c_str(), db ? sqlite3_errmsg(db) : "out of memory");
        result = OpenResult::Failed;
    } else {
        sqlite3_busy_timeout(db, kBusyMs);
        bool damaged = false;
        if (!integrityOk(db, damaged)) result = damaged ? OpenResult::Damaged : OpenResult::Failed;
    }
    sqlite3_close_v2(db);
    return result;
}

UserDefault::OpenResult UserDefault::openFile(const std::string& path) {
    if (OpenResult check = checkFile(path); check != OpenResult::Ok) return check;
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        logError(kTag, "cannot open %s: %s", path.c_str(), db_ ? sqlite3_errmsg(db_) : "out of memory");
        return failure();
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyMs);
    // WAL: a commit is one append, and a process killed mid-write leaves the last commit intact.
    // FULL: a flushed value also survives a power cut, not only a killed process.
    if (!exec(db_, "PRAGMA journal_mode=WAL") || !exec(db_, "PRAGMA synchronous=FULL")) return failure();
    if (!exec(db_, "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL)"))
        return failure();
    if (!prepareStatements() || !loadAll()) return failure(true);
    return OpenResult::Ok;
}

// A file SQLite calls corrupt or no database is damaged; so is one whose table is not ours
// (`schemaError`). Anything else (locked, no permission, disk full) may pass by itself.
UserDefault::OpenResult UserDefault::failure(bool schemaError) const {
    if (!db_) return OpenResult::Failed;
    int code = sqlite3_errcode(db_) & 0xff;
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || (schemaError && code == SQLITE_ERROR)) return OpenResult::Damaged;
    return OpenResult::Failed;
}

bool UserDefault::prepareStatements() {
    return prepare(db_,
                   "INSERT INTO store (key, type, value) VALUES (?1, ?2, ?3) "
                   "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                   &upsert_) &&
           prepare(db_, "BEGIN IMMEDIATE", &begin_) && prepare(db_, "COMMIT", &commit_) &&
           prepare(db_, "ROLLBACK", &rollback_);
}

bool UserDefault::loadAll() {
    sqlite3_stmt* stmt = nullptr;
    if (!prepare(db_, "SELECT key, type, value FROM store", &stmt)) return false;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const unsigned char* key = sqlite3_column_text(stmt, 0);
        StoreType type;
        if (!key || !typeFromName(sqlite3_column_text(stmt, 1), type)) {
            // Left in the file untouched: not ours to judge, and nothing reads it.
            logWarn(kTag, "skipping a row with key %s and an unknown type", key ? reinterpret_cast<const char*>(key) : "(null)");
            continue;
        }
        std::string name(reinterpret_cast<const char*>(key), static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
        double value = type == StoreType::Int ? static_cast<double>(sqlite3_column_int(stmt, 2)) : sqlite3_column_double(stmt, 2);
        if (type == StoreType::Float) value = static_cast<float>(value);
        values_[name] = Value{type, value};
    }
    bool ok = rc == SQLITE_DONE;
    if (!ok) logError(kTag, "reading %s failed: %s", path_.c_str(), sqlite3_errmsg(db_));
    sqlite3_finalize(stmt);
    return ok;
}

bool UserDefault::moveAside(const std::string& path) {
    std::string target = path + ".corrupt-" + timestamp();
    for (int n = 1; pathExists(target) || pathExists(target + "-wal"); ++n)
        target = path + ".corrupt-" + timestamp() + "-" + std::to_string(n);
    if (std::rename(path.c_str(), target.c_str()) != 0) {
        logError(kTag, "cannot move %s aside to %s: %s", path.c_str(), target.c_str(), std::strerror(errno));
        return false;
    }
    // The journal files belong with their database; left behind they would be replayed into the
    // new, empty store.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::string from = path + suffix;
        if (pathExists(from) && std::rename(from.c_str(), (target + suffix).c_str()) != 0)
            logError(kTag, "cannot move %s aside: %s", from.c_str(), std::strerror(errno));
    }
    movedAside_ = target;
    logError(kTag, "store %s is damaged or not a database; moved it aside to %s", path.c_str(), target.c_str());
    return true;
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
    opened_ = false;
    values_.clear();
    dirty_.clear();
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

std::vector<StoreEntry> UserDefault::keys(const std::string& prefix) {
    ensureOpen();
    std::vector<StoreEntry> out;
    for (auto it = values_.lower_bound(prefix); it != values_.end() && it->first.starts_with(prefix); ++it)
        out.push_back(StoreEntry{it->first, it->second.type, it->second.value});
    return out;
}

// -- Flush ---------------------------------------------------------------------------------------
bool UserDefault::flush() {
    ensureOpen();
    if (dirty_.empty()) return true;
    auto failed = [this](const char* why) {
        logError(kTag, "flush of %zu changes to %s failed (%s); they stay pending", dirty_.size(), path_.c_str(), why);
        return false;
    };
    if (!db_) return failed("no store file is open");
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
