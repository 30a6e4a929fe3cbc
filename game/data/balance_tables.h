// The balance tables and writing them into the store, in the order and with the flushes the host
// and the readers expect. The title scene calls the writers at every start.
#pragma once

#include <array>
#include <span>
#include <string>

#include "game/data/appearance_weights.h"
#include "game/data/balance_constants.h"
#include "game/data/balance_keys.h"

namespace eng {
class UserDefault;
}

namespace kelpo {

// Every table the title writes, as the title holds them while it writes. By default the built-in
// ones; a program that plays the game to tune it (the autoplayer's --tables) hands in its own.
struct BalanceTables {
    std::array<int, kMainLevelCount - 1> nextLevelNeedPoint = kNextLevelNeedPoint;
    std::array<int, kMainLevelCount> reviewBonusPoint = kReviewBonusPoint;
    std::array<int, kMainLevelCount> tweetBonusPoint = kTweetBonusPoint;
    std::array<int, kUpgradeLevelCount> spawnWaitMin = kSpawnWaitMin;
    std::array<int, kUpgradeLevelCount> spawnWaitMax = kSpawnWaitMax;
    std::array<int, kCreatureCount> creaturePoint = kCreaturePoint;
    std::array<int, kCreatureCount> creatureRareStar = kCreatureRareStar;
    std::array<int, kCreatureCount> creatureAppearSpeed = kCreatureAppearSpeed;
    AppearanceWeights weights = computeAppearanceWeights();
};

// One table of BalanceTables with the key pattern it is stored under, in the order of the
// requirements' tables (the level and bonus tables, the waits, then per creature, weights last).
struct BalanceTableRow {
    IndexedKey key;
    std::span<int> values;
};
std::array<BalanceTableRow, 9> balanceTableRows(BalanceTables& tables);

// The two store operations the tables need; tests record through it to see the write order.
class IntegerWriter {
public:
    virtual ~IntegerWriter() = default;
    virtual void setInteger(const std::string& key, int value) = 0;
    virtual void flush() = 0;
};

// Writes the 31 weights (indexes 00..30 in order) and flushes, only when their sum check passed;
// otherwise writes nothing, so whatever an earlier run stored stays, and logs the error.
// Returns whether the weights were written.
bool writeAppearanceWeights(IntegerWriter& out, const AppearanceWeights& weights);
bool writeAppearanceWeights(eng::UserDefault& store, const AppearanceWeights& weights = computeAppearanceWeights());

// Writes every other table, flushing once at the end: the level table; then per main level the
// review and tweet bonus pair; then per speed level the min and max wait pair; then per creature
// its points, stars and appearance speed.
void writeSystemParameters(IntegerWriter& out, const BalanceTables& tables = BalanceTables{});
void writeSystemParameters(eng::UserDefault& store, const BalanceTables& tables = BalanceTables{});

}  // namespace kelpo
