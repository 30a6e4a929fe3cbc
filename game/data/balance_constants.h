// The constants that tune the game's progression. They are written into the store at every
// title start; the aquarium and the picture book only ever read the stored copies.
#pragma once

#include <array>

#include "game/data/exact_rows.h"

namespace kelpo {

inline constexpr int kCreatureCount = 31;
inline constexpr int kMainLevelCount = 9;    // main level = speed level + rarity level - 1
inline constexpr int kUpgradeLevelCount = 5; // speed and rarity levels run 1..5

// Points needed in main level n (index n - 1) for the next level-up; level 9 has no next level.
inline constexpr auto kNextLevelNeedPoint = exactRows<kMainLevelCount - 1, int>({
    50, 120, 230, 380, 510, 630, 840, 1000});

// Bonus points per main level (index main level - 1); no bonus is offered at level 9.
inline constexpr auto kReviewBonusPoint = exactRows<kMainLevelCount, int>({
    100, 120, 150, 200, 250, 300, 400, 500, 0});
inline constexpr auto kTweetBonusPoint = exactRows<kMainLevelCount, int>({
    20, 50, 60, 70, 90, 120, 130, 180, 0});

// Bounds, in seconds, of a slot's random count-down per speed level (index speed level - 1).
inline constexpr auto kSpawnWaitMin = exactRows<kUpgradeLevelCount, int>({5, 5, 5, 5, 3});
inline constexpr auto kSpawnWaitMax = exactRows<kUpgradeLevelCount, int>({25, 20, 15, 10, 8});

// Per creature, by catalogue index.
inline constexpr auto kCreaturePoint = exactRows<kCreatureCount, int>({
    1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
    17, 18, 19, 20, 25, 30, 35, 40, 50, 60, 70, 80, 90, 100, 999});
inline constexpr auto kCreatureRareStar = exactRows<kCreatureCount, int>({
    1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 2, 2, 2, 3, 2, 3, 3, 3, 3, 4, 4, 4, 3, 4, 5, 4, 3, 5, 5, 5, 5});
inline constexpr auto kCreatureAppearSpeed = exactRows<kCreatureCount, int>({
    1, 1, 1, 2, 1, 1, 2, 1, 2, 1, 2, 2, 3, 2, 2, 3, 3, 3, 3, 4, 4, 3, 5, 5, 3, 5, 4, 5, 5, 5, 5});

// The appearance-weight design, in basis points: the most common creature gets TOP, the rarest
// LAST, every one in between BASE_POINT plus a share of REMAIN_INT falling off over WARI_NUM.
inline constexpr int kWeightTotal = 10000;
inline constexpr int kWeightTop = 2000;
inline constexpr int kWeightLast = 50;
inline constexpr int kWeightBasePoint = 60;                 // BASE_POINT
inline constexpr int kWeightWariNum = kCreatureCount - 2;   // WARI_NUM
inline constexpr int kWeightRemainInt = 6210;               // REMAIN_INT
static_assert(kWeightRemainInt ==
              kWeightTotal - kWeightTop - kWeightLast - kWeightWariNum * kWeightBasePoint);

}  // namespace kelpo
