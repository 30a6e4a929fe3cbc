/*
 * Ties each balance table in the caller's BalanceTables to its store keys and its group, so that
 * code handling the tables can walk one list of rows. The compile-time checks keep key ranges and
 * table lengths in step.
 */
#include "game/data/balance_tables.h"

#include "game/data/balance_keys.h"
#include "game/data/exact_rows.h"
#include "game/data/save_keys.h"

namespace kelpo {

namespace {

// Each key range must cover its table exactly (the tables of a group are then of one length).
static_assert(kKeyNextLevelNeedPoint.count == kNextLevelNeedPoint.size());
// Nine entries on both sides: the 0 for main level 9 is stored too, unlike the level-up points,
// which stop at 8.
static_assert(kKeyReviewBonusPoint.count == kReviewBonusPoint.size());
static_assert(kKeyTweetBonusPoint.count == kTweetBonusPoint.size());
static_assert(kKeySpawnWaitMin.count == kSpawnWaitMin.size());
static_assert(kKeySpawnWaitMax.count == kSpawnWaitMax.size());
// The creature ranges are checked against the creature count, as the weights are computed and have
// no constant table to measure.
static_assert(kKeyCreaturePoint.count == kCreatureCount);
static_assert(kKeyCreatureRareStar.count == kCreatureCount);
static_assert(kKeyCreatureAppearSpeed.count == kCreatureCount);
static_assert(kKeyCreatureWeight.count == kCreatureCount);

}  // namespace

std::array<BalanceTableRow, kBalanceTableCount> balanceTableRows(BalanceTables& t) {
    using G = BalanceGroup;
    // A new table needs its key range, a length check above and a row here.
    return exactRows<kBalanceTableCount, BalanceTableRow>({
        {kKeyNextLevelNeedPoint, G::Levels, t.NEX_LEVEL_NEED_POINT_TABLE},
        {kKeyReviewBonusPoint, G::Bonuses, t.POINT_TABLE_THANKS_REVIEW},
        {kKeyTweetBonusPoint, G::Bonuses, t.POINT_TABLE_THANKS_TWEET},
        {kKeySpawnWaitMin, G::Waits, t.SPEED_LEVEL_MIN_TALE},
        {kKeySpawnWaitMax, G::Waits, t.SPEED_LEVEL_MAX_TALE},
        {kKeyCreaturePoint, G::Creatures, t.SYS_GET_CHARA_POINT},
        {kKeyCreatureRareStar, G::Creatures, t.SYS_GET_CHARA_RARE_STAR},
        {kKeyCreatureAppearSpeed, G::Creatures, t.SYS_GET_CHARA_APPEAR_SPEED},
        {kKeyCreatureWeight, G::Weights, t.SYS_GET_CHARA_SHUTUGEN_KAKURITSU},
    });
}

}  // namespace kelpo
