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
    IndexedKey key;
    BalanceGroup group;
    std::span<int> values;
};
inline constexpr int kBalanceTableCount = 9;
std::array<BalanceTableRow, kBalanceTableCount> balanceTableRows(BalanceTables& tables);

// Every table as stored; an entry never stored reads 0.
BalanceTables readBalanceTables(eng::UserDefault& store);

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

// Writes every other table group by group, flushing once at the end: the level table; then per
// main level the review and tweet bonus pair; then per speed level the min and max wait pair; then
// per creature its points, stars and appearance speed.
void writeSystemParameters(IntegerWriter& out, const BalanceTables& tables = BalanceTables{});
void writeSystemParameters(eng::UserDefault& store, const BalanceTables& tables = BalanceTables{});

}  // namespace kelpo
