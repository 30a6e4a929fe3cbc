// The balance tables and writing them into the store, in the order and with the flushes the host
// and the readers expect. The title scene calls the writers at every start.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>

#include "engine/platform/Log.h"
#include "game/data/appearance_weights.h"
#include "game/data/balance_constants.h"
#include "game/data/balance_keys.h"
#include "game/data/save_keys.h"

namespace kelpo {

// Every balance table, named as the aquarium keeps them. The title writes them (by default the
// built-in ones; a program that plays the game to tune it, the autoplayer's --tables, hands in
// its own), the aquarium and the picture book read the stored copies back.
struct BalanceTables {
    std::array<int, kMainLevelCount - 1> NEX_LEVEL_NEED_POINT_TABLE = kNextLevelNeedPoint;
    std::array<int, kMainLevelCount> POINT_TABLE_THANKS_REVIEW = kReviewBonusPoint;
    std::array<int, kMainLevelCount> POINT_TABLE_THANKS_TWEET = kTweetBonusPoint;
    std::array<int, kUpgradeLevelCount> SPEED_LEVEL_MIN_TALE = kSpawnWaitMin;
    std::array<int, kUpgradeLevelCount> SPEED_LEVEL_MAX_TALE = kSpawnWaitMax;
    std::array<int, kCreatureCount> SYS_GET_CHARA_POINT = kCreaturePoint;
    std::array<int, kCreatureCount> SYS_GET_CHARA_RARE_STAR = kCreatureRareStar;
    std::array<int, kCreatureCount> SYS_GET_CHARA_APPEAR_SPEED = kCreatureAppearSpeed;
    std::array<int, kCreatureCount> SYS_GET_CHARA_SHUTUGEN_KAKURITSU = computeAppearanceWeights().weight;
};

// The title writes the tables of one group index by index, the group's tables side by side (the
// review and tweet bonus of a level together); the weights are written and flushed on their own.
enum class BalanceGroup { Levels, Bonuses, Waits, Creatures, Weights };

// One table of BalanceTables with the key pattern it is stored under, in the order of the
// requirements' tables (the level and bonus tables, the waits, then per creature, weights last).
// The one list of the tables: the writes, the reads and the autoplayer's table file walk it.
struct BalanceTableRow {
    IndexedKey<int> key;
    BalanceGroup group;
    std::span<int> values;
};
inline constexpr int kBalanceTableCount = 9;
inline constexpr const char* kBalanceLog = "balance";
std::array<BalanceTableRow, kBalanceTableCount> balanceTableRows(BalanceTables& tables);

// Every table as stored; an entry never stored reads 0.
template <SaveStore Store>
BalanceTables readBalanceTables(Store& store) {
    BalanceTables t;
    for (const BalanceTableRow& row : balanceTableRows(t))
        for (int i = 0; i < int(row.values.size()); ++i) row.values[i] = readKey(store, row.key, i);
    return t;
}

// Writes the 31 weights (indexes 00..30 in order) and flushes, only when their sum check passed;
// otherwise writes nothing, so whatever an earlier run stored stays, and logs the error.
// Returns whether the weights were written.
template <SaveStore Store>
bool writeAppearanceWeights(Store& store, const AppearanceWeights& weights = computeAppearanceWeights()) {
    if (!weights.ok) {
        eng::logError(kBalanceLog, "appearance weights add up to %d, not %d: not stored", weights.sum, kWeightTotal);
        return false;
    }
    for (int i = 0; i < kCreatureCount; ++i) writeKey(store, kKeyCreatureWeight, i, weights.weight[i]);
    store.flush();  // a failed flush is logged by the store; its writes stay pending for the next
    eng::logDebug(kBalanceLog, "appearance weights stored");
    return true;
}

// Writes every other table group by group, flushing once at the end: the level table; then per
// main level the review and tweet bonus pair; then per speed level the min and max wait pair; then
// per creature its points, stars and appearance speed. The tables of a group lie side by side in
// the list and are written index by index together.
template <SaveStore Store>
void writeSystemParameters(Store& store, const BalanceTables& tables = BalanceTables{}) {
    BalanceTables copy = tables;
    const auto rows = balanceTableRows(copy);
    for (std::size_t first = 0; first < rows.size() && rows[first].group != BalanceGroup::Weights;) {
        std::size_t end = first + 1;
        while (end < rows.size() && rows[end].group == rows[first].group) ++end;
        for (std::size_t i = 0; i < rows[first].values.size(); ++i)
            for (std::size_t r = first; r < end; ++r) writeKey(store, rows[r].key, int(i), rows[r].values[i]);
        first = end;
    }
    store.flush();
    eng::logDebug(kBalanceLog, "balance tables stored");
}

}  // namespace kelpo
