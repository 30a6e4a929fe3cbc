#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/store/UserDefault.h"
#include "game/data/appearance_weights.h"
#include "game/data/balance_constants.h"
#include "game/data/balance_keys.h"
#include "game/data/balance_tables.h"
#include "game/data/candidate_rule.h"
#include "game/title/Kelpo_Top.h"
#include "tests/unit/game/store_fixture.h"

namespace {

using kelpo::kCreatureCount;

// The weights every reader relies on, by catalogue index.
constexpr std::array<int, kCreatureCount> kExpectedWeights = {
    2000, 488, 473, 457, 442, 427, 411, 396, 381, 366, 350, 335, 320, 305, 289, 274,
    259,  244, 228, 213, 198, 183, 167, 152, 137, 122, 106, 91,  76,  60,  50};

// Records the store operations in order; "flush" stands for a flush.
class RecordingWriter {
public:
    // Key and value go into parallel lists, so the same index finds both until a flush, which adds
    // to ops alone.
    void setIntegerForKey(const std::string& key, int value) {
        ops.push_back(key);
        values.push_back(value);
    }
    // Answers with the fallback whatever was recorded, so code that reads before writing sees each
    // key as unset.
    int getIntegerForKey(const std::string&, int fallback) { return fallback; }
    void flush() { ops.push_back("flush"); }
    std::vector<std::string> ops;
    std::vector<int> values;
};

// A real store on a fresh file, closed afterwards so no other test sees it.
class BalanceStoreTest : public testsupport::StoreTest {
protected:
    int stored(const kelpo::IndexedKey<int>& key, int index) {
        // The odd fallback keeps a missing key apart from a stored 0, which is a legitimate entry
        // in the bonus tables.
        return store().getIntegerForKey(kelpo::indexedKey(key, index), -12345);
    }
};

TEST(AppearanceWeights, MatchTheTableAddUpAndFallStrictly) {
    const kelpo::AppearanceWeights w = kelpo::computeAppearanceWeights();
    EXPECT_TRUE(w.ok);
    EXPECT_EQ(w.sum, 10000);
    EXPECT_EQ(w.weight, kExpectedWeights);
    // Starts at 1 because each weight is compared with the one before it; equal neighbours fail
    // too.
    for (int i = 1; i < kCreatureCount; ++i) EXPECT_LT(w.weight[i], w.weight[i - 1]) << i;
}

TEST(AppearanceWeights, SpaceNotUsedUpFailsTheSumCheck) {
    kelpo::WeightDesign design;
    design.remainInt += 1;  // one basis point too many to share out
    const kelpo::AppearanceWeights w = kelpo::computeAppearanceWeights(design);
    EXPECT_FALSE(w.ok);
    EXPECT_NE(w.sum, 10000);
}

TEST(BalanceTables, WriteOrderAndFlushes) {
    RecordingWriter weights;
    ASSERT_TRUE(kelpo::writeAppearanceWeights(weights, kelpo::computeAppearanceWeights()));
    // 31 weights plus the closing flush. The assertion stops the test before the fixed indexes
    // below could run past the end of a shorter list.
    ASSERT_EQ(weights.ops.size(), 32u);
    EXPECT_EQ(weights.ops[0], "SYS_GET_CHARA_SHUTUGEN_KAKURITSU_00");
    EXPECT_EQ(weights.ops[30], "SYS_GET_CHARA_SHUTUGEN_KAKURITSU_30");
    EXPECT_EQ(weights.ops[31], "flush");

    RecordingWriter tables;
    kelpo::writeSystemParameters(tables);
    // 8 level points, 9 review and tweet pairs, 5 minimum and maximum pairs and 31 creature
    // triples give 8 + 18 + 10 + 93 = 129 writes, then the flush.
    ASSERT_EQ(tables.ops.size(), 129u + 1u);
    // Samples the first and last entries of each block, where a change of order shows up. Paired
    // and tripled tables are interleaved by index: the point of creature i is write 36 + 3 * i, so
    // creature 30 lands at 126.
    const std::vector<std::pair<size_t, std::string>> expected = {
        {0, "NEX_LEVEL_NEED_POINT_TBL_00"},    {7, "NEX_LEVEL_NEED_POINT_TBL_07"},
        {8, "POINT_TABLE_THANKS_REVIEW_00"},   {9, "POINT_TABLE_THANKS_TWEET_00"},
        {10, "POINT_TABLE_THANKS_REVIEW_01"},  {24, "POINT_TABLE_THANKS_REVIEW_08"},
        {25, "POINT_TABLE_THANKS_TWEET_08"},   {26, "SPEED_LEVEL_MIN_TALE_00"},
        {27, "SPEED_LEVEL_MAX_TALE_00"},       {28, "SPEED_LEVEL_MIN_TALE_01"},
        {35, "SPEED_LEVEL_MAX_TALE_04"},       {36, "SYS_GET_CHARA_POINT_00"},
        {37, "SYS_GET_CHARA_RARE_STAR_00"},    {38, "SYS_GET_CHARA_APPEAR_SPEED_00"},
        {39, "SYS_GET_CHARA_POINT_01"},        {126, "SYS_GET_CHARA_POINT_30"},
        {127, "SYS_GET_CHARA_RARE_STAR_30"},   {128, "SYS_GET_CHARA_APPEAR_SPEED_30"},
        {129, "flush"},
    };
    for (const auto& [at, key] : expected) EXPECT_EQ(tables.ops[at], key) << "write " << at;
    // One flush only, at the end, and no key written twice.
    EXPECT_EQ(std::count(tables.ops.begin(), tables.ops.end(), "flush"), 1);
    // A set drops duplicates, so equal sizes mean that no entry repeats. The flush entry may stay
    // in the comparison because it occurs just once.
    EXPECT_EQ(std::set<std::string>(tables.ops.begin(), tables.ops.end()).size(), tables.ops.size());
}

TEST(BalanceTables, FailedSumCheckWritesNothingAndLogs) {
    kelpo::WeightDesign design;
    // Raising the top weight by one is not balanced elsewhere, so the total becomes 10001, the
    // figure looked for in the log message below.
    design.top += 1;
    std::vector<std::string> errors;
    // The hook holds a reference to the local errors list, so it has to be cleared before this
    // test returns.
    eng::setLogHook([&](eng::LogLevel level, const char*, const std::string& message) {
        if (level == eng::LogLevel::Error) errors.push_back(message);
    });
    RecordingWriter out;
    EXPECT_FALSE(kelpo::writeAppearanceWeights(out, kelpo::computeAppearanceWeights(design)));
    eng::clearLogHook();
    EXPECT_TRUE(out.ops.empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("10001"), std::string::npos) << errors[0];
}

TEST_F(BalanceStoreTest, BothOperationsStoreThe160KeysWithTheirValues) {
    EXPECT_TRUE(kelpo::writeAppearanceWeights(store()));
    kelpo::writeSystemParameters(store());
    EXPECT_EQ(store().pendingCount(), 0u) << "every group ends with a flush";
    // 31 weight keys and 129 parameter keys; flushes leave no key behind.
    EXPECT_EQ(store().keys().size(), 160u);

    struct Table {
        kelpo::IndexedKey<int> key;
        std::vector<int> values;
    };
    const std::vector<Table> tables = {
        {kelpo::kKeyNextLevelNeedPoint, {50, 120, 230, 380, 510, 630, 840, 1000}},
        {kelpo::kKeyReviewBonusPoint, {100, 120, 150, 200, 250, 300, 400, 500, 0}},
        {kelpo::kKeyTweetBonusPoint, {20, 50, 60, 70, 90, 120, 130, 180, 0}},
        {kelpo::kKeySpawnWaitMin, {5, 5, 5, 5, 3}},
        {kelpo::kKeySpawnWaitMax, {25, 20, 15, 10, 8}},
        {kelpo::kKeyCreaturePoint, {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                    17, 18, 19, 20, 25, 30, 35, 40, 50, 60, 70, 80, 90, 100, 999}},
        {kelpo::kKeyCreatureRareStar, {1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 2, 2, 2, 3, 2, 3,
                                       3, 3, 3, 4, 4, 4, 3, 4, 5, 4, 3, 5, 5, 5, 5}},
        {kelpo::kKeyCreatureAppearSpeed, {1, 1, 1, 2, 1, 1, 2, 1, 2, 1, 2, 2, 3, 2, 2, 3,
                                          3, 3, 3, 4, 4, 3, 5, 5, 3, 5, 4, 5, 5, 5, 5}},
        {kelpo::kKeyCreatureWeight, {kExpectedWeights.begin(), kExpectedWeights.end()}},
    };
    for (const Table& table : tables) {
        // Guards the index in the loop below and also catches a table whose key count changed
        // without its expected values.
        ASSERT_EQ(static_cast<int>(table.values.size()), table.key.count) << table.key.pattern;
        for (int i = 0; i < table.key.count; ++i)
            EXPECT_EQ(stored(table.key, i), table.values[i]) << kelpo::indexedKey(table.key, i);
    }
    // Main level 9 has no next level and no bonus.
    EXPECT_EQ(store().getIntegerForKey("NEX_LEVEL_NEED_POINT_TBL_08", 0), 0);
    // The read above yields 0 for a missing key as well, so this line is what proves that the key
    // was never written.
    EXPECT_TRUE(store().keys("NEX_LEVEL_NEED_POINT_TBL_08").empty());
    // Here the entry does exist: with a fallback of -1, reading 0 can only come from a stored
    // zero.
    EXPECT_EQ(store().getIntegerForKey("POINT_TABLE_THANKS_REVIEW_08", -1), 0);
    EXPECT_EQ(store().getIntegerForKey("POINT_TABLE_THANKS_TWEET_08", -1), 0);
}

TEST_F(BalanceStoreTest, FailedSumCheckKeepsTheWeightsOfAnEarlierRun) {
    // Plants a single weight that differs from the computed 427, so both an overwrite and an added
    // key would be noticed.
    store().setIntegerForKey("SYS_GET_CHARA_SHUTUGEN_KAKURITSU_05", 777);
    store().flush();
    kelpo::WeightDesign design;
    design.top += 1;
    // Swallows the error that the failed check is expected to log.
    eng::setLogHook([](eng::LogLevel, const char*, const std::string&) {});
    EXPECT_FALSE(kelpo::writeAppearanceWeights(store(), kelpo::computeAppearanceWeights(design)));
    eng::clearLogHook();
    EXPECT_EQ(store().getIntegerForKey("SYS_GET_CHARA_SHUTUGEN_KAKURITSU_05", 0), 777);
    // Still one key under this prefix, so the refused write did not store even part of the group.
    EXPECT_EQ(store().keys("SYS_GET_CHARA_SHUTUGEN_KAKURITSU_").size(), 1u);
    // The other tables are still written.
    kelpo::writeSystemParameters(store());
    EXPECT_EQ(store().getIntegerForKey("SYS_GET_CHARA_POINT_30", 0), 999);
}

// The readers get back every table the title wrote, tuned ones included; a table never written
// reads 0 in every entry.
TEST_F(BalanceStoreTest, ReadingGivesBackEveryTableAsWritten) {
    const std::array<int, kCreatureCount> none{};
    EXPECT_EQ(kelpo::readBalanceTables(store()).SYS_GET_CHARA_POINT, none);
    kelpo::BalanceTables tuned;
    // Both tuned entries differ from the built-in values, 0 here and 5 below, so reading back
    // defaults instead of stored numbers would fail.
    tuned.POINT_TABLE_THANKS_TWEET[8] = 7;
    tuned.SYS_GET_CHARA_APPEAR_SPEED[30] = 2;
    kelpo::writeAppearanceWeights(store());
    kelpo::writeSystemParameters(store(), tuned);
    kelpo::BalanceTables read = kelpo::readBalanceTables(store());
    kelpo::BalanceTables expected = tuned;
    // Both row lists come from the same function, so position t names the same table in each.
    const auto readRows = kelpo::balanceTableRows(read);
    const auto expectedRows = kelpo::balanceTableRows(expected);
    for (std::size_t t = 0; t < readRows.size(); ++t)
        EXPECT_TRUE(std::ranges::equal(readRows[t].values, expectedRows[t].values)) << readRows[t].key.pattern;
}

// Candidate count and weight sum for every pair of levels, read back from the store as the
// aquarium reads them.
TEST_F(BalanceStoreTest, CandidatesPerLevelPair) {
    kelpo::writeAppearanceWeights(store());
    kelpo::writeSystemParameters(store());
    // At speed 1 and rarity 1 the six candidates weigh 2000 + 488 + 473 + 442 + 427 + 366 = 4196.
    // Rarity 2 lets in index 07, with 2 stars and speed 1, for 4196 + 396 = 4592. Higher rarity
    // adds nothing more in that row, because no other creature has speed 1.
    struct Cell {
        int count;
        int weightSum;
    };
    // Rows: speed level 1..5; columns: rarity level 1..5.
    const Cell expected[5][5] = {
        {{6, 4196}, {7, 4592}, {7, 4592}, {7, 4592}, {7, 4592}},
        {{8, 5034}, {13, 6815}, {14, 7120}, {14, 7120}, {14, 7120}},
        {{8, 5034}, {14, 7135}, {19, 8445}, {20, 8628}, {21, 8765}},
        {{8, 5034}, {14, 7135}, {20, 8551}, {23, 9145}, {24, 9282}},
        {{8, 5034}, {14, 7135}, {21, 8718}, {26, 9586}, {31, 10000}},
    };
    for (int speed = 1; speed <= 5; ++speed) {
        for (int rarity = 1; rarity <= 5; ++rarity) {
            Cell got{0, 0};
            for (int i = 0; i < kCreatureCount; ++i) {
                // The gate takes the star first and the speed second, while the levels passed to
                // canAppear are speed first and rarity second. Swapping either pair still
                // compiles, as all four are plain integers.
                const kelpo::AppearanceGate gate{stored(kelpo::kKeyCreatureRareStar, i),
                                                 stored(kelpo::kKeyCreatureAppearSpeed, i)};
                if (!kelpo::canAppear(gate, {speed, rarity})) continue;
                ++got.count;
                got.weightSum += stored(kelpo::kKeyCreatureWeight, i);
            }
            EXPECT_EQ(got.count, expected[speed - 1][rarity - 1].count)
                << "speed " << speed << " rarity " << rarity;
            EXPECT_EQ(got.weightSum, expected[speed - 1][rarity - 1].weightSum)
                << "speed " << speed << " rarity " << rarity;
        }
    }
}

TEST(CandidateRule, StartingLevelsAndBounds) {
    // At levels 1/1 the six starters; speed 1 with rarity 5 adds only index 07.
    std::vector<int> start, rareOnly;
    for (int i = 0; i < kCreatureCount; ++i) {
        const kelpo::AppearanceGate gate{kelpo::kCreatureRareStar[i], kelpo::kCreatureAppearSpeed[i]};
        if (kelpo::canAppear(gate, {1, 1})) start.push_back(i);
        if (kelpo::canAppear(gate, {1, 5})) rareOnly.push_back(i);
    }
    EXPECT_EQ(start, (std::vector<int>{0, 1, 2, 4, 5, 9}));
    EXPECT_EQ(rareOnly, (std::vector<int>{0, 1, 2, 4, 5, 7, 9}));
    // Unequal numbers are used on purpose: 3 stars and speed 4 against speed level 4 and rarity
    // level 3, so mixing up the two orders would turn this result false.
    EXPECT_TRUE(kelpo::canAppear({3, 4}, {4, 3}));   // both exactly reached
    EXPECT_FALSE(kelpo::canAppear({3, 4}, {3, 3}));  // speed one short
    EXPECT_FALSE(kelpo::canAppear({3, 4}, {4, 2}));  // rarity one short
}


// The title writes the tables it is given (a program that tunes the game hands in its own) in
// place of the built-in ones, and a title started without them writes the built-in ones again.
class TitleBalanceTest : public testsupport::SceneTest {};

TEST_F(TitleBalanceTest, TheTitleWritesTheTablesItIsGiven) {
    kelpo::BalanceTables tuned;
    tuned.SYS_GET_CHARA_POINT[30] = 5;
    tuned.SPEED_LEVEL_MAX_TALE[0] = 30;
    std::array<int, kCreatureCount> moved = kExpectedWeights;
    // Seven points move from index 0 to index 1, giving 1993 and 495 with the total still 10000. A
    // one-sided change would fail the sum check, and the title's weights could not be tested.
    moved[0] -= 7;
    moved[1] += 7;
    ASSERT_TRUE(kelpo::appearanceWeightsOf(moved).ok);
    tuned.SYS_GET_CHARA_SHUTUGEN_KAKURITSU = moved;
    director().runWithScene(Kelpo_Top::scene(tuned));
    EXPECT_EQ(stored("SYS_GET_CHARA_POINT_30"), 5);
    // The neighbour was not tuned and keeps its built-in 100.
    EXPECT_EQ(stored("SYS_GET_CHARA_POINT_29"), 100);
    EXPECT_EQ(stored("SPEED_LEVEL_MAX_TALE_00"), 30);
    EXPECT_EQ(stored("SYS_GET_CHARA_SHUTUGEN_KAKURITSU_00"), 1993);
    EXPECT_EQ(stored("SYS_GET_CHARA_SHUTUGEN_KAKURITSU_01"), 495);
    // Ends the first run before a second title is started.
    director().reset();

    director().runWithScene(Kelpo_Top::scene());
    // The first run stored 5, 30 and 1993 under these keys, so the built-in numbers show that the
    // second title wrote its own tables.
    EXPECT_EQ(stored("SYS_GET_CHARA_POINT_30"), 999);
    EXPECT_EQ(stored("SPEED_LEVEL_MAX_TALE_00"), 25);
    EXPECT_EQ(stored("SYS_GET_CHARA_SHUTUGEN_KAKURITSU_00"), 2000);
}

TEST(AppearanceWeights, GivenWeightsPassTheSameSumCheck) {
    std::array<int, kCreatureCount> w = kExpectedWeights;
    EXPECT_TRUE(kelpo::appearanceWeightsOf(w).ok);
    w[5] += 1;
    const kelpo::AppearanceWeights off = kelpo::appearanceWeightsOf(w);
    EXPECT_FALSE(off.ok);
    EXPECT_EQ(off.sum, 10001);
    // 31 times 2000000000 is 62 billion, far beyond a 32-bit int, so the total needs a wider type
    // or an earlier stop. Only ok is checked, not the sum.
    w.fill(2000000000);  // no overflow on the way to the check
    EXPECT_FALSE(kelpo::appearanceWeightsOf(w).ok);
}

}  // namespace
