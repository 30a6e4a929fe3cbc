// A store file as SQLite sees it, for the tests that check what a killed or finished game left
// behind: the file's integrity check, its rows, the shape every store the game writes keeps
// (store_invariants.h), and what a game played to the all clear has stored. The file is opened read-only, so a journal a killed process left is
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

// Empty text when `key` is stored as an int with this value (not merely read back as a default).
inline std::string storedIntProblem(const StoredRows& rows, const std::string& key, int value) {
    const auto it = rows.find(key);
    if (it == rows.end()) return key + " is not stored; ";
    if (it->second.type != "int" || it->second.value != value)
        return key + " holds " + it->second.type + " " + std::to_string(it->second.value) + ", not " +
               std::to_string(value) + "; ";
    return "";
}

// Empty text when the rows are those of a game played to the all clear: the store's shape, the
// tutorial done, all 31 creatures caught and viewed, both upgrades full (main level 9), the
// completion percentage 100 and the all-clear flag.
inline std::string finishedGameProblems(const StoredRows& rows) {
    std::string problems = storeShapeProblems(rows);
    problems += storedIntProblem(rows, "TUTORIAL_MODE_FLG", 0);
    problems += storedIntProblem(rows, "TUTORIAL_COMP_FLG", 1);
    for (int i = 0; i < kCreatureCount; ++i) {
        problems += storedIntProblem(rows, saveKey(kSysGetCharaGetFlg, i), 1);
        problems += storedIntProblem(rows, saveKey(kSysGetCharaDspNewFlg, i), 2);
    }
    problems += storedIntProblem(rows, "SYS_CTRL_SPEED_LVL", 5);
    problems += storedIntProblem(rows, "SYS_CTRL_RARE_LVL", 5);
    problems += storedIntProblem(rows, "SYS_GET_CHARA_COMP_RARIO", 100);
    problems += storedIntProblem(rows, "SYS_GAME_ALL_CLEAR_FLG", 1);
    return problems;
}

}  // namespace kelpo::testing
