#include "game/data/balance_tables.h"

#include "engine/platform/Log.h"
#include "engine/store/UserDefault.h"
#include "game/data/balance_keys.h"
#include "game/data/save_keys.h"

namespace kelpo {

namespace {

constexpr const char* kLogTag = "balance";

// Each key range must cover its table exactly (the tables of a group are then of one length).
static_assert(kKeyNextLevelNeedPoint.count == kNextLevelNeedPoint.size());
static_assert(kKeyReviewBonusPoint.count == kReviewBonusPoint.size());
static_assert(kKeyTweetBonusPoint.count == kTweetBonusPoint.size());
static_assert(kKeySpawnWaitMin.count == kSpawnWaitMin.size());
static_assert(kKeySpawnWaitMax.count == kSpawnWaitMax.size());
static_assert(kKeyCreaturePoint.count == kCreatureCount);
static_assert(kKeyCreatureRareStar.count == kCreatureCount);
static_assert(kKeyCreatureAppearSpeed.count == kCreatureCount);
static_assert(kKeyCreatureWeight.count == kCreatureCount);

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

void put(IntegerWriter& out, const IndexedKey& key, int index, int value) {
    out.setInteger(indexedKey(key, index), value);
}

}  // namespace

bool writeAppearanceWeights(IntegerWriter& out, const AppearanceWeights& weights) {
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

std::array<BalanceTableRow, kBalanceTableCount> balanceTableRows(BalanceTables& t) {
    using G = BalanceGroup;
    return {{{kKeyNextLevelNeedPoint, G::Levels, t.NEX_LEVEL_NEED_POINT_TABLE},
             {kKeyReviewBonusPoint, G::Bonuses, t.POINT_TABLE_THANKS_REVIEW},
             {kKeyTweetBonusPoint, G::Bonuses, t.POINT_TABLE_THANKS_TWEET},
             {kKeySpawnWaitMin, G::Waits, t.SPEED_LEVEL_MIN_TALE},
             {kKeySpawnWaitMax, G::Waits, t.SPEED_LEVEL_MAX_TALE},
             {kKeyCreaturePoint, G::Creatures, t.SYS_GET_CHARA_POINT},
             {kKeyCreatureRareStar, G::Creatures, t.SYS_GET_CHARA_RARE_STAR},
             {kKeyCreatureAppearSpeed, G::Creatures, t.SYS_GET_CHARA_APPEAR_SPEED},
             {kKeyCreatureWeight, G::Weights, t.SYS_GET_CHARA_SHUTUGEN_KAKURITSU}}};
}

BalanceTables readBalanceTables(eng::UserDefault& store) {
    BalanceTables t;
    for (const BalanceTableRow& row : balanceTableRows(t))
        for (int i = 0; i < int(row.values.size()); ++i) row.values[i] = readKey(store, row.key, i);
    return t;
}

void writeSystemParameters(IntegerWriter& out, const BalanceTables& tables) {
    BalanceTables copy = tables;
    const auto rows = balanceTableRows(copy);
    // The tables of a group lie side by side in the list and are written index by index together.
    for (std::size_t first = 0; first < rows.size() && rows[first].group != BalanceGroup::Weights;) {
        std::size_t end = first + 1;
        while (end < rows.size() && rows[end].group == rows[first].group) ++end;
        for (std::size_t i = 0; i < rows[first].values.size(); ++i)
            for (std::size_t r = first; r < end; ++r) put(out, rows[r].key, int(i), rows[r].values[i]);
        first = end;
    }
    out.flush();
    eng::logDebug(kLogTag, "balance tables stored");
}

void writeSystemParameters(eng::UserDefault& store, const BalanceTables& tables) {
    UserDefaultWriter out(store);
    writeSystemParameters(out, tables);
}

}  // namespace kelpo
