// The creature draw and the last-one rule, against the candidate sets and weight sums of the
// balance tables and every special case of the hold-back and the day's wait.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>
#include <random>
#include <set>

#include "fixed_random.h"
#include "game/data/appearance_weights.h"
#include "game/data/balance_constants.h"
#include "game/play/rules/creature_draw.h"

namespace {

using kelpo::DrawInputs;
using kelpo::LastOneChange;
using testsupport::FixedRandom;

// Fills weights and gates for the full set of creatures and sets the two levels. The caught flags,
// allClearFlg and lastOneCheetFlg keep the defaults of DrawInputs, so a test that depends on one
// of them has to set it after this call.
DrawInputs tables(int speed, int rarity) {
    DrawInputs in;
    in.weight = kelpo::computeAppearanceWeights().weight;
    for (int i = 0; i < kelpo::kCreatureCount; ++i)
        in.gate[i] = {kelpo::kCreatureRareStar[i], kelpo::kCreatureAppearSpeed[i]};
    in.levels = {speed, rarity};
    return in;
}

// The flags start at zero and each index gets 1 unless it is listed. {30} therefore leaves exactly
// thirty collected, and an empty set means all 31. The set also drops duplicates, so its size is
// the number missing as long as the indexes are in range.
kelpo::CaughtFlags caughtAllBut(std::set<int> missing) {
    kelpo::CaughtFlags f{};
    for (int i = 0; i < kelpo::kCreatureCount; ++i) f[i] = missing.count(i) ? 0 : 1;
    return f;
}

// n is not checked against the array, so it must stay between 0 and kCreatureCount; 0 gives an
// empty collection.
kelpo::CaughtFlags caughtFirst(int n) {
    kelpo::CaughtFlags f{};
    for (int i = 0; i < n; ++i) f[i] = 1;
    return f;
}

// Supplies exactly one random number and returns only the index. Tests that need to know whether a
// number was used, or whether the last-one rule was spent, call drawCreature themselves.
int drawWith(const DrawInputs& in, std::uint32_t value) {
    FixedRandom r({value});
    return kelpo::drawCreature(in, r.source()).index;
}

// The weights lie end to end in index order and the remainder of the random number picks the
// stretch it falls in: 0..1999 is index 0, 2000..2487 index 1, and so on up to 3830..4195 for
// index 9. Together they make 4196.
TEST(PlayCreatureDraw, StartingLevelsDrawSixCreaturesInProportionToTheirWeights) {
    const DrawInputs in = tables(1, 1);
    std::map<int, int> hits;
    // Walking through each remainder once makes the hit counts equal the weights exactly, so no
    // tolerance is needed here.
    for (std::uint32_t r = 0; r < 4196; ++r) ++hits[drawWith(in, r)];
    const std::map<int, int> expected = {{0, 2000}, {1, 488}, {2, 473}, {4, 442}, {5, 427}, {9, 366}};
    EXPECT_EQ(hits, expected);
    EXPECT_EQ(drawWith(in, 4196), 0);  // the remainder wraps after the sum
    EXPECT_EQ(drawWith(in, 4195), 9);
}

// The same proportions through a real generator. The seed is fixed and mt19937 yields the same
// sequence on each platform, so the result does not vary between runs.
TEST(PlayCreatureDraw, SeededDrawsAtTheStartingLevels) {
    std::mt19937 gen(20240611u);
    const kelpo::RandomSource source = [&gen] { return static_cast<std::uint32_t>(gen()); };
    const DrawInputs in = tables(1, 1);
    constexpr int kDraws = 200000;
    std::map<int, int> hits;
    for (int i = 0; i < kDraws; ++i)
        ++hits[kelpo::drawCreature(in, source).index];
    std::set<int> drawn;
    for (const auto& [index, n] : hits) drawn.insert(index);
    // Comparing whole sets checks two things at once: all six candidates turn up, and no creature
    // closed at these levels does.
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 4, 5, 9}));
    // With 200000 draws the standard deviation of this share is about 0.0011, and about 0.0006 for
    // index 9, so both tolerances leave more than four deviations.
    EXPECT_NEAR(hits[0] / double(kDraws), 2000.0 / 4196.0, 0.005);
    EXPECT_NEAR(hits[9] / double(kDraws), 366.0 / 4196.0, 0.003);
}

TEST(PlayCreatureDraw, CandidatesAndWeightSumsForEveryPairOfLevels) {
    struct {
        int speed, rarity, count, sum;
    } cases[] = {
        {1, 1, 6, 4196},  {1, 2, 7, 4592},  {1, 3, 7, 4592},  {1, 4, 7, 4592},  {1, 5, 7, 4592},
        {2, 1, 8, 5034},  {2, 2, 13, 6815}, {2, 3, 14, 7120}, {2, 4, 14, 7120}, {2, 5, 14, 7120},
        {3, 1, 8, 5034},  {3, 2, 14, 7135}, {3, 3, 19, 8445}, {3, 4, 20, 8628}, {3, 5, 21, 8765},
        {4, 1, 8, 5034},  {4, 2, 14, 7135}, {4, 3, 20, 8551}, {4, 4, 23, 9145}, {4, 5, 24, 9282},
        {5, 1, 8, 5034},  {5, 2, 14, 7135}, {5, 3, 21, 8718}, {5, 4, 26, 9586}, {5, 5, 31, 10000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speed << "/" << c.rarity);
        DrawInputs in = tables(c.speed, c.rarity);
        // At 5/5 the count of 31 includes index 30, which falls back to 0 while fewer than thirty
        // are collected. Without this flag that row would find only 30 different creatures.
        in.allClearFlg = 1;  // nothing held back
        std::set<int> drawn;
        for (int r = 0; r < c.sum; ++r) drawn.insert(drawWith(in, static_cast<std::uint32_t>(r)));
        EXPECT_EQ(static_cast<int>(drawn.size()), c.count);
        // The first number past the sum must wrap to index 0. If the real sum were larger than the
        // one in the row, this number would land on a later creature instead.
        EXPECT_EQ(drawWith(in, static_cast<std::uint32_t>(c.sum)), 0);
    }
    // Speed 1 with rarity 5 adds only index 07 to the starting six.
    std::set<int> drawn;
    // 4592 is the sum from the 1/5 row. allClearFlg can stay unset because index 30 is not a
    // candidate at speed 1.
    for (std::uint32_t r = 0; r < 4592; ++r) drawn.insert(drawWith(tables(1, 5), r));
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 4, 5, 7, 9}));
}

// A pick of index 30 turns into index 0 unless exactly thirty flags are set or the collection is
// marked complete. The rule counts flags and does not ask which creature is missing: with only
// index 4 missing, 30 may still be drawn. Remainder 9949 shows that its neighbour 29 is
// unaffected.
TEST(PlayCreatureDraw, TheLastCreatureIsHeldBackUntilExactlyThirtyAreCollected) {
    // At levels 5 and 5 remainders 9950..9999 land on index 30 (weight 50, the last of 10000).
    struct {
        const char* what;
        kelpo::CaughtFlags caught;
        int allClear;
        std::uint32_t random;
        int expected;
    } cases[] = {
        {"20 collected", caughtFirst(20), 0, 9950, 0},
        {"20 collected, top of its range", caughtFirst(20), 0, 9999, 0},
        {"20 collected, just below its range", caughtFirst(20), 0, 9949, 29},
        {"30 collected, 30 missing", caughtAllBut({30}), 0, 9950, 30},
        {"30 collected, another missing", caughtAllBut({4}), 0, 9999, 30},
        {"29 collected", caughtAllBut({4, 30}), 0, 9950, 0},
        {"all 31 collected, not complete", caughtAllBut({}), 0, 9950, 0},
        {"complete", caughtFirst(0), 1, 9950, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DrawInputs in = tables(5, 5);
        in.caught = c.caught;
        in.allClearFlg = c.allClear;
        EXPECT_EQ(drawWith(in, c.random), c.expected);
    }
}

// The rule applies only when it is armed, both levels are 5, the collection is not complete and
// something is missing. Each of the later rows breaks one of these conditions and must fall
// through to the ordinary draw, where the number 0 lands on index 0.
TEST(PlayCreatureDraw, TheLastOneRuleGivesTheLowestMissingCreatureOnce) {
    struct {
        const char* what;
        int speed, rarity, flag, allClear;
        std::set<int> missing;
        bool spent;
        int expected;  // with the random number 0 when a draw is made
    } cases[] = {
        {"armed, both levels 5", 5, 5, kelpo::kLastOneArmed, 0, {17}, true, 17},
        {"armed, two missing: the lowest", 5, 5, kelpo::kLastOneArmed, 0, {23, 8}, true, 8},
        {"armed, rarity 4", 5, 4, kelpo::kLastOneArmed, 0, {17}, false, 0},
        {"armed, speed 4", 4, 5, kelpo::kLastOneArmed, 0, {17}, false, 0},
        {"waiting", 5, 5, kelpo::kLastOneWaiting, 0, {17}, false, 0},
        {"used", 5, 5, kelpo::kLastOneUsed, 0, {17}, false, 0},
        {"armed after completion", 5, 5, kelpo::kLastOneArmed, 1, {17}, false, 0},
        {"armed, nothing missing", 5, 5, kelpo::kLastOneArmed, 0, {}, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DrawInputs in = tables(c.speed, c.rarity);
        in.caught = caughtAllBut(c.missing);
        in.lastOneCheetFlg = c.flag;
        in.allClearFlg = c.allClear;
        FixedRandom r({0});
        const kelpo::DrawResult d = kelpo::drawCreature(in, r.source());
        EXPECT_EQ(d.index, c.expected);
        // The draw works on const inputs and cannot clear the armed flag itself; lastOneSpent is
        // how the caller learns that the flag has been used up.
        EXPECT_EQ(d.lastOneSpent, c.spent);
        // A creature given by the rule takes no random number, an ordinary draw takes one. This
        // tells the two paths apart independently of the index.
        EXPECT_EQ(r.drawn(), c.spent ? 0u : 1u);
    }
}

TEST(PlayCreatureDraw, WeightsFromADamagedStoreNeverDivideByZeroOrWrap) {
    DrawInputs none = tables(5, 5);
    // With a sum of 0 the remainder would be undefined, so the draw has to settle on index 0
    // before asking for a number.
    none.weight.fill(0);
    FixedRandom unused({});
    EXPECT_EQ(kelpo::drawCreature(none, unused.source()).index, 0);
    EXPECT_EQ(unused.drawn(), 0u);

    DrawInputs negative = tables(1, 1);
    // Added as it stands, -2000 would shrink the sum from 2196 to 196 and shift the stretches of
    // the other creatures.
    negative.weight[0] = -2000;  // counts as 0: never drawn, and the others share 2196
    std::set<int> drawn;
    for (std::uint32_t r = 0; r < 2196; ++r) drawn.insert(drawWith(negative, r));
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 4, 5, 9}));

    DrawInputs huge = tables(5, 5);
    huge.allClearFlg = 1;
    // The first two weights cover 0..4294967293, so 4294967295 falls in the third. A sum kept in
    // 32 bits would wrap and pick differently.
    huge.weight.fill(INT_MAX);  // 31 x 2147483647 does not fit 32 bits
    EXPECT_EQ(drawWith(huge, 0xFFFFFFFFu), 2);  // 4294967295 lies in the third weight
}

// Exactly 86400 seconds are enough and 86399 are not. Both starting and arming need exactly thirty
// collected at the moment of the call, so catching the missing creature leaves a running wait as
// it is.
TEST(PlayLastOneWait, ArmsOnlyAtACatchMoreThanADayAfterThirtyWereCollected) {
    // Kept in 64 bits like the current time, while LastOneState stores an int, hence the casts in
    // the table. A stored 0 means that no wait has begun.
    const std::int64_t start = 1700000000;
    struct {
        const char* what;
        kelpo::LastOneState before;
        kelpo::CaughtFlags caught;
        std::int64_t now;
        LastOneChange change;
        kelpo::LastOneState after;
    } cases[] = {
        {"30 collected: the wait starts", {0, 0}, caughtAllBut({12}), start, LastOneChange::WaitStarted,
         {static_cast<int>(start), 0}},
        {"29 collected", {0, 0}, caughtAllBut({12, 13}), start, LastOneChange::None, {0, 0}},
        {"86399 s later", {static_cast<int>(start), 0}, caughtAllBut({12}), start + 86399,
         LastOneChange::None, {static_cast<int>(start), 0}},
        {"86400 s later", {static_cast<int>(start), 0}, caughtAllBut({12}), start + 86400,
         LastOneChange::Armed, {static_cast<int>(start), 1}},
        {"the missing one caught meanwhile", {static_cast<int>(start), 0}, caughtAllBut({}),
         start + 999999, LastOneChange::None, {static_cast<int>(start), 0}},
        {"already armed", {static_cast<int>(start), 1}, caughtAllBut({12}), start + 999999,
         LastOneChange::None, {static_cast<int>(start), 1}},
        {"used", {static_cast<int>(start), 2}, caughtAllBut({12}), start + 999999,
         LastOneChange::None, {static_cast<int>(start), 2}},
        {"clock set back", {static_cast<int>(start), 0}, caughtAllBut({12}), start - 90000,
         LastOneChange::None, {static_cast<int>(start), 0}},
        {"damaged start time", {INT_MIN, 0}, caughtAllBut({12}), 4102444800LL, LastOneChange::Armed,
         {INT_MIN, 1}},
    };
    // In the clock row the difference is -90000, which counts as not yet a day and keeps the
    // start. In the last row it is 4102444800 + 2147483648 = 6249928448, which only fits when
    // subtracted in 64 bits.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // advanceLastOne changes the state in place, so it gets a copy. Both fields are compared
        // even when the change is None, which catches a silent write.
        kelpo::LastOneState s = c.before;
        EXPECT_EQ(kelpo::advanceLastOne(s, c.caught, c.now), c.change);
        EXPECT_EQ(s.startTime, c.after.startTime);
        EXPECT_EQ(s.cheetFlg, c.after.cheetFlg);
    }
}

}  // namespace
