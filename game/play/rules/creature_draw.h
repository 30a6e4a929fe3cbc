// Which creature a spawn makes: the weighted draw over the creatures the upgrade levels allow,
// the hold-back of the last creature until all others are collected, and the last-one rule that
// gives a player stuck a whole day on one missing creature that creature once.
// Uses canAppear (game/data/candidate_rule.h) and the weights of game/data/appearance_weights.h.
#pragma once

#include <array>
#include <cstdint>

#include "game/data/balance_constants.h"
#include "game/data/candidate_rule.h"
#include "game/data/collection.h"
#include "game/play/rules/random_source.h"

namespace kelpo {

inline constexpr int kLastCreature = kCreatureCount - 1;   // index 30, held back
inline constexpr int kLastOneWaitSeconds = 86399;          // more than this: a full day

// LAST_ONE_CHARA_CHEET_FLG.
enum LastOneFlag : int { kLastOneWaiting = 0, kLastOneArmed = 1, kLastOneUsed = 2 };

// Everything the draw reads, as the scene caches it.
struct DrawInputs {
    std::array<int, kCreatureCount> weight{};         // SYS_GET_CHARA_SHUTUGEN_KAKURITSU
    std::array<AppearanceGate, kCreatureCount> gate{}; // rarity stars, appearance speed
    UpgradeLevels levels;
    CaughtFlags caught{};
    int allClearFlg = 0;                              // SYS_GAME_ALL_CLEAR_FLG
    int lastOneCheetFlg = kLastOneWaiting;            // LAST_ONE_CHARA_CHEET_FLG
};

struct DrawResult {
    int index = 0;              // catalogue index to make
    bool lastOneSpent = false;  // the scene stores LAST_ONE_CHARA_CHEET_FLG = 2 and flushes
};

// The last-one rule first (both levels 5, armed, not complete: the lowest uncollected index);
// otherwise R = random mod (sum of candidate weights) walks the candidates in index order, and a
// drawn index 30 becomes 0 unless exactly 30 are collected or the game is complete. No number
// is drawn when the candidates weigh nothing (0 is made). Weights below 0 count as 0.
DrawResult drawCreature(const DrawInputs& in, const RandomSource& random);

// LAST_ONE_CHARA_START_TIME and LAST_ONE_CHARA_CHEET_FLG.
struct LastOneState {
    int startTime = 0;  // whole seconds since the epoch modulo 2^32 (stored_time.h); 0 = not started
    int cheetFlg = kLastOneWaiting;
};

enum class LastOneChange {
    None,
    WaitStarted,  // store LAST_ONE_CHARA_START_TIME (no flush of its own)
    Armed,        // store LAST_ONE_CHARA_CHEET_FLG = 1 and flush
};

// After every catch: with exactly 30 collected, starts the day's wait, or arms the rule once more
// than 86399 s have passed since it started (counted modulo 2^32: see stored_time.h).
LastOneChange advanceLastOne(LastOneState& state, const CaughtFlags& caught,
                                    std::int64_t nowSeconds);

}  // namespace kelpo
