/*
 * Copies the balance tables into the store, one integer per numbered key. Callers with a real
 * store go through a small adapter to the same code that works on an abstract writer, so both
 * paths give the same keys in the same order. The appearance weights have a writer of their own
 * because they can be refused, while the other tables are written unchecked.
 */
#include "game/data/balance_tables.h"

#include "engine/platform/Log.h"
#include "engine/store/UserDefault.h"
#include "game/data/balance_keys.h"

namespace kelpo {

namespace {

constexpr const char* kLogTag = "balance";

// Each key range must cover its table exactly.
static_assert(kKeyNextLevelNeedPoint.count == kNextLevelNeedPoint.size());
static_assert(kKeyReviewBonusPoint.count == kReviewBonusPoint.size());
static_assert(kKeyTweetBonusPoint.count == kTweetBonusPoint.size());
static_assert(kKeySpawnWaitMin.count == kSpawnWaitMin.size());
static_assert(kKeySpawnWaitMax.count == kSpawnWaitMax.size());
static_assert(kKeyCreaturePoint.count == kCreatureCount);
static_assert(kKeyCreatureRareStar.count == kCreatureCount);
static_assert(kKeyCreatureAppearSpeed.count == kCreatureCount);
static_assert(kKeyCreatureWeight.count == kCreatureCount);

// Holds only a reference, so it must not outlive the store; the overloads below each keep one as a
// local for a single call.
class UserDefaultWriter final : public IntegerWriter {
public:
    explicit UserDefaultWriter(eng::UserDefault& store) : store_(store) {}
    void setInteger(const std::string& key, int value) override {
        store_.setIntegerForKey(key, value);
    }
    // A failed flush is logged by the store and its writes stay pending for the next one.
    void flush() override { store_.flush(); }

private:
    eng::UserDefault& store_;
};

// For example, index 4 of kKeySpawnWaitMax with value 8 stores 8 under SPEED_LEVEL_MAX_TALE_04.
void put(IntegerWriter& out, const IndexedKey& key, int index, int value) {
    out.setInteger(indexedKey(key, index), value);
}

}  // namespace

bool writeAppearanceWeights(IntegerWriter& out, const AppearanceWeights& weights) {
    // A default-made AppearanceWeights has ok false, so it is refused here too, before the first
    // key is touched.
    if (!weights.ok) {
        eng::logError(kLogTag, "appearance weights add up to %d, not %d: not stored", weights.sum,
                      kWeightTotal);
        return false;
    }
    for (int i = 0; i < kCreatureCount; ++i) put(out, kKeyCreatureWeight, i, weights.weight[i]);
    out.flush();
    eng::logDebug(kLogTag, "appearance weights stored");
    return true;
}

bool writeAppearanceWeights(eng::UserDefault& store, const AppearanceWeights& weights) {
    UserDefaultWriter out(store);
    return writeAppearanceWeights(out, weights);
}

// The spans look into t, so t must outlive the rows and writes through them change it. Changing
// the weights row leaves weights.sum and weights.ok as they were; rebuild them with
// appearanceWeightsOf before storing.
std::array<BalanceTableRow, 9> balanceTableRows(BalanceTables& t) {
    return {{{kKeyNextLevelNeedPoint, t.nextLevelNeedPoint},
             {kKeyReviewBonusPoint, t.reviewBonusPoint},
             {kKeyTweetBonusPoint, t.tweetBonusPoint},
             {kKeySpawnWaitMin, t.spawnWaitMin},
             {kKeySpawnWaitMax, t.spawnWaitMax},
             {kKeyCreaturePoint, t.creaturePoint},
             {kKeyCreatureRareStar, t.creatureRareStar},
             {kKeyCreatureAppearSpeed, t.creatureAppearSpeed},
             {kKeyCreatureWeight, t.weights.weight}}};
}

void writeSystemParameters(IntegerWriter& out, const BalanceTables& t) {
    // The loops run on key counts and index the arrays unchecked; the static_asserts above keep
    // both lengths equal.
    for (int i = 0; i < kKeyNextLevelNeedPoint.count; ++i)
        put(out, kKeyNextLevelNeedPoint, i, t.nextLevelNeedPoint[i]);
    for (int i = 0; i < kKeyReviewBonusPoint.count; ++i) {
        put(out, kKeyReviewBonusPoint, i, t.reviewBonusPoint[i]);
        put(out, kKeyTweetBonusPoint, i, t.tweetBonusPoint[i]);
    }
    for (int i = 0; i < kKeySpawnWaitMin.count; ++i) {
        put(out, kKeySpawnWaitMin, i, t.spawnWaitMin[i]);
        put(out, kKeySpawnWaitMax, i, t.spawnWaitMax[i]);
    }
    for (int i = 0; i < kCreatureCount; ++i) {
        put(out, kKeyCreaturePoint, i, t.creaturePoint[i]);
        put(out, kKeyCreatureRareStar, i, t.creatureRareStar[i]);
        put(out, kKeyCreatureAppearSpeed, i, t.creatureAppearSpeed[i]);
    }
    // With 8 + 18 + 10 + 93 values, 129 writes precede this flush.
    out.flush();
    eng::logDebug(kLogTag, "balance tables stored");
}

void writeSystemParameters(eng::UserDefault& store, const BalanceTables& tables) {
    UserDefaultWriter out(store);
    writeSystemParameters(out, tables);
}

}  // namespace kelpo
