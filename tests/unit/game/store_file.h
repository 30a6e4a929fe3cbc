// A store file as SQLite sees it, for the tests that check what a killed or finished game left
// behind: the file's integrity check, its rows, and the shape every store the game writes keeps
// (store_invariants.h). The file is opened read-only, so a journal a killed process left is
// recovered by the game's next start, not by the test.
#pragma once

#include <sqlite3.h>

#include <map>
#include <string>

#include "store_invariants.h"

namespace kelpo::testing {

struct StoredRow {
    std::string type;  // "int", "float" or "double"
    double value = 0;
};
using StoredRows = std::map<std::string, StoredRow>;

// Empty text when the file passes PRAGMA integrity_check, else what is wrong; its rows into `rows`.
inline std::string readStoreFile(const std::string& path, StoredRows& rows) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return "cannot open the store";
    }
    std::string problem;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) != SQLITE_OK) {
        problem += std::string("integrity check cannot run: ") + sqlite3_errmsg(db) + "; ";
    } else {
        while (sqlite3_step(st) == SQLITE_ROW) {
            const std::string line = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            if (line != "ok") problem += line + "; ";
        }
    }
    sqlite3_finalize(st);
    if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM store", -1, &st, nullptr) != SQLITE_OK) {
        problem += "no store table";
    } else {
        while (sqlite3_step(st) == SQLITE_ROW)
            rows[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] = {
                reinterpret_cast<const char*>(sqlite3_column_text(st, 1)), sqlite3_column_double(st, 2)};
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return problem;
}

// An int key's stored value, or `fallback` when it is not stored.
inline int storedInt(const StoredRows& rows, const std::string& key, int fallback) {
    const auto it = rows.find(key);
    return it == rows.end() ? fallback : int(it->second.value);
}

// Empty text when the rows keep the shape of a store the game writes: keys of the save-key list
// only, each an int, float or double, and every slot record empty or a whole creature.
inline std::string storeShapeProblems(const StoredRows& rows) {
    std::string problems;
    for (const auto& [key, row] : rows) {
        if (!knownSaveKeys().count(key)) problems += "unknown key " + key + "; ";
        if (row.type != "int" && row.type != "float" && row.type != "double")
            problems += key + " is of type " + row.type + "; ";
    }
    for (int slot = 0; slot < kSaveSlotCount; ++slot) {
        const std::string problem = slotRecordProblem(
            storedInt(rows, saveKey(kBornNoKey, slot), -1), storedInt(rows, saveKey(kPaperNoKey, slot), -2),
            storedInt(rows, saveKey(kArrowFlgKey, slot), -2), storedInt(rows, saveKey(kUraomoteFlgKey, slot), -1));
        if (!problem.empty()) problems += "slot " + std::to_string(slot) + ": " + problem + "; ";
    }
    return problems;
}

}  // namespace kelpo::testing
