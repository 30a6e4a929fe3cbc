// What a store written by the game may hold, for the random event streams and the kill test: only
// keys of the save-key list, and slot records that are either empty or a whole creature.
#pragma once

#include <array>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "game/data/save_keys.h"

namespace kelpo::testing {

// Every key name the game reads or writes (the registry of game/data/save_keys.h).
inline const std::set<std::string>& knownSaveKeys() {
    static const std::set<std::string> names = [] {
        std::set<std::string> n;
        for (const RegisteredKey& key : saveKeyRegistry())
            for (const std::string& name : namesOf(key)) n.insert(name);
        return n;
    }();
    return names;
}

// A slot record as the game writes it: empty (-1, -2, -2, -1) or a creature of the catalogue with
// a card picture or none (-1), an arrow flag and a face. Empty text when sound, else what is wrong.
inline std::string slotRecordProblem(int creature, int paper, int arrow, int face) {
    if (creature == -1 && paper == -2 && arrow == -2 && face == -1) return "";
    if (creature >= 0 && creature < kCreatureCount && paper >= -1 && paper <= 4 && (arrow == 0 || arrow == 1) &&
        face >= -1 && face <= 1)
        return "";
    char buf[96];
    std::snprintf(buf, sizeof buf, "slot record (%d, %d, %d, %d)", creature, paper, arrow, face);
    return buf;
}

// One field of a slot record (0 creature, 1 card picture, 2 arrow, 3 face) holds a value the game
// writes there.
inline bool slotFieldIsSound(int field, int value) {
    switch (field) {
    case 0: return value >= -1 && value < kCreatureCount;
    case 1: return value >= -2 && value <= 4;
    case 2: return value >= -2 && value <= 1;
    default: return value >= -1 && value <= 1;
    }
}

// A record the game changed from `before`: a new or emptied slot is whole, and every field the game
// wrote is sound; damage it did not touch may stay.
inline std::string changedSlotRecordProblem(const std::array<int, 4>& before, const std::array<int, 4>& now) {
    const std::string whole = slotRecordProblem(now[0], now[1], now[2], now[3]);
    if (whole.empty()) return "";
    bool bad = now[0] != before[0];
    for (int k = 0; k < 4; ++k) bad = bad || (now[k] != before[k] && !slotFieldIsSound(k, now[k]));
    return bad ? whole : "";
}

}  // namespace kelpo::testing
