/*
 * Chooses the catalogue index a spawn makes and moves the last-one rule from waiting to armed.
 * drawCreature only reads its inputs and reports a spent rule in its result, so the caller must
 * store that. advanceLastOne edits the state it is given and returns which field changed.
 */
#include "game/play/rules/creature_draw.h"

#include "game/play/rules/stored_time.h"

namespace kelpo {

namespace {

// Clamps before widening: a negative weight cast to unsigned would become huge and swallow the
// draw.
std::uint64_t drawWeight(int w) { return w > 0 ? static_cast<std::uint64_t>(w) : 0u; }

}  // namespace

DrawResult drawCreature(const DrawInputs& in, const RandomSource& random) {
    DrawResult out;
    // As a sum in 64 bits: stored levels may be anything.
    if (static_cast<std::int64_t>(in.levels.speed) + in.levels.rarity == 10 && in.lastOneCheetFlg == kLastOneArmed &&
        in.allClearFlg == 0) {
        // With nothing left uncaught the loop falls through to the weighted draw.
        for (int i = 0; i < kCreatureCount; ++i)
            if (in.caught[i] == 0) {
                out.index = i;
                out.lastOneSpent = true;
                return out;
            }
    }
    // In 64 bits: 31 weights read from the store can add up beyond 32 bits.
    std::uint64_t sum = 0;
    for (int i = 0; i < kCreatureCount; ++i)
        if (canAppear(in.gate[i], in.levels)) sum += drawWeight(in.weight[i]);
    if (sum == 0) return out;  // a remainder by zero otherwise
    const std::uint64_t r = static_cast<std::uint64_t>(random()) % sum;
    const int collected = caughtCount(in.caught);
    std::uint64_t running = 0;
    for (int i = 0; i < kCreatureCount; ++i) {
        // Must skip the same creatures as the sum did, so that r always lands on a candidate.
        // Weights 5, 0 and 3 sum to 8: r 0..4 gives the first, 5..7 the third, and the zero weight
        // is never hit.
        if (!canAppear(in.gate[i], in.levels)) continue;
        running += drawWeight(in.weight[i]);
        if (r < running) {
            const bool heldBack = i == kLastCreature && collected != kCreatureCount - 1 &&
                                  in.allClearFlg == 0;
            out.index = heldBack ? 0 : i;
            return out;
        }
    }
    return out;
}

LastOneChange advanceLastOne(LastOneState& state, const CaughtFlags& caught,
                                    std::int64_t nowSeconds) {
    if (state.cheetFlg != kLastOneWaiting) return LastOneChange::None;
    if (caughtCount(caught) != kCreatureCount - 1) return LastOneChange::None;
    if (state.startTime == 0) {
        state.startTime = storedSeconds(nowSeconds);
        return LastOneChange::WaitStarted;
    }
    // Strictly more: 86399 s still waits, 86400 s arms.
    if (secondsSinceStored(nowSeconds, state.startTime) > kLastOneWaitSeconds) {
        state.cheetFlg = kLastOneArmed;
        return LastOneChange::Armed;
    }
    return LastOneChange::None;
}

}  // namespace kelpo
