// Spawn timers: the two random waits per speed level, the queue of running sums, firing,
// completion, the spawn delay and the aquarium clock.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include "fixed_random.h"
#include "game/play/rules/spawn_timers.h"

namespace {

using kelpo::SpawnTimers;
using kelpo::WaitBounds;
using testsupport::FixedRandom;

// One row of expected results: a speed level, its bounds and the exact distribution of the wait
// after the tutorial. The counts in a row add up to n = max - min + 1, as level 1 shows: 5 + 5 + 5
// + 5 + 1 = 21 remainders for 5..25.
struct SpeedLevelWaits {
    int level;
    WaitBounds bounds;
    std::map<float, int> afterTutorial;  // wait -> how many of the n remainders give it
};

// The speed levels' bounds and the waits after the tutorial with their shares of n.
const SpeedLevelWaits kWaitTable[] = {
    {1, {5, 25}, {{1.0f, 5}, {2.0f, 5}, {3.0f, 5}, {4.0f, 5}, {5.0f, 1}}},
    {2, {5, 20}, {{1.0f, 5}, {2.0f, 5}, {3.0f, 5}, {4.0f, 1}}},
    {3, {5, 15}, {{1.0f, 5}, {2.0f, 5}, {3.0f, 1}}},
    {4, {5, 10}, {{1.0f, 5}, {2.0f, 1}}},
    {5, {3, 8}, {{0.6f, 5}, {1.6f, 1}}},
};

// Feeds each remainder 0..n-1 once. The ordinary wait is min plus the remainder, so level 5 (3..8,
// n = 6) has to give 3, 4, 5, 6, 7 and 8 seconds.
TEST(PlaySpawnWaits, OrdinaryWaitTakesEveryWholeSecondOfTheSpeedLevelOnce) {
    for (const auto& row : kWaitTable) {
        SCOPED_TRACE(row.level);
        const int n = static_cast<int>(row.bounds.max - row.bounds.min) + 1;
        std::map<float, int> seen;
        for (int k = 0; k < n; ++k) {
            // A fresh copy for each draw, because spawnWait can write to the bounds it is given
            // and the table rows are const.
            WaitBounds b = row.bounds;
            FixedRandom random({static_cast<std::uint32_t>(k)});
            ++seen[kelpo::spawnWait(b, false, random.source())];
            EXPECT_EQ(random.drawn(), 1u);
        }
        // n draws that give n different keys mean that no wait came twice. It is an ASSERT because
        // begin() and rbegin() below must not be read from an empty map.
        ASSERT_EQ(seen.size(), static_cast<std::size_t>(n));
        EXPECT_EQ(seen.begin()->first, row.bounds.min);
        EXPECT_EQ(seen.rbegin()->first, row.bounds.max);
        // The remainder wraps: n itself gives the minimum again.
        WaitBounds b = row.bounds;
        // At level 1 n is 21, and 21 mod 21 = 0 leads back to 5 s.
        FixedRandom wrap({static_cast<std::uint32_t>(n)});
        EXPECT_EQ(kelpo::spawnWait(b, false, wrap.source()), row.bounds.min);
    }
}

// The wait after the tutorial is a fifth of the minimum plus the whole part of a fifth of the
// remainder. At level 5 the remainders 0..4 give 0.6 + 0 and remainder 5 gives 0.6 + 1 = 1.6,
// hence the shares 5 and 1.
TEST(PlaySpawnWaits, WaitAfterTutorialFollowsTheTableOfShares) {
    for (const auto& row : kWaitTable) {
        SCOPED_TRACE(row.level);
        const int n = static_cast<int>(row.bounds.max - row.bounds.min) + 1;
        std::map<float, int> seen;
        for (int k = 0; k < n; ++k) {
            FixedRandom random({static_cast<std::uint32_t>(k)});
            ++seen[kelpo::spawnWaitAfterTutorial(row.bounds, random.source())];
        }
        // Compares the float keys exactly as well as the counts, so a wait that is off by one
        // rounding step fails here.
        EXPECT_EQ(seen, row.afterTutorial);
    }
}

// The reduction has to be unsigned: read as a signed int, 0xFFFFFFFF is -1, and -1 % 21 stays -1
// in C++, which would give 4 s, below the minimum of 5. Unsigned, the remainder is 3, giving 5 + 3
// = 8 s, or 1 + trunc(0.6) = 1 s after the tutorial.
TEST(PlaySpawnWaits, RandomNumbersAreReducedAsUnsigned32Bit) {
    struct {
        int level;
        std::uint32_t random;
        float ordinary, afterTutorial;
    } cases[] = {
        // 4294967295 mod 21 = 3, mod 16 = 15, mod 6 = 3; 2147483648 mod 21 = 2, mod 6 = 2.
        {1, 0xFFFFFFFFu, 8.0f, 1.0f},  {2, 0xFFFFFFFFu, 20.0f, 4.0f},
        {5, 0xFFFFFFFFu, 6.0f, 0.6f},  {1, 0x80000000u, 7.0f, 1.0f},
        {5, 0x80000000u, 5.0f, 0.6f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.random);
        // Indexing by level - 1 relies on the table rows standing in level order, starting at 1.
        WaitBounds b = kWaitTable[c.level - 1].bounds;
        // Each function gets its own source holding the same number, since each takes one draw.
        FixedRandom r1({c.random}), r2({c.random});
        EXPECT_EQ(kelpo::spawnWait(b, false, r1.source()), c.ordinary);
        EXPECT_EQ(kelpo::spawnWaitAfterTutorial(b, r2.source()),
                  c.afterTutorial);
    }
}

// After completion the wait is 0 without a draw. The zeroed minimum stays behind in the caller's
// bounds, so later calls with the same bounds compute with 0..25, which makes n 26 instead of 21.
TEST(PlaySpawnWaits, CompletionWaitsNothingDrawsNothingAndZeroesTheMinimum) {
    WaitBounds b{5, 25};
    FixedRandom none({});
    EXPECT_EQ(kelpo::spawnWait(b, true, none.source()), 0.0f);
    EXPECT_EQ(none.drawn(), 0u);
    EXPECT_EQ(b.min, 0.0f);
    EXPECT_EQ(b.max, 25.0f);
    // The wait after the tutorial has no completion case, but sees the zeroed minimum:
    // 20 mod 26 = 20, trunc(4.0) + 0.
    FixedRandom twenty({20});
    EXPECT_EQ(kelpo::spawnWaitAfterTutorial(b, twenty.source()), 4.0f);
}

// When n would not be positive, the remainder counts as 0, which leaves min or min / 5: 10 and 2
// for the bounds 10..9. With the huge maximum, 12345 is smaller than n and passes through whole: 5
// + 12345, and 1 + 12345 / 5 = 2470.
TEST(PlaySpawnWaits, BoundsTheWrongWayRoundOrMissingWaitTheMinimum) {
    struct {
        WaitBounds bounds;
        float ordinary, afterTutorial;
    } cases[] = {
        {{0, 0}, 0.0f, 0.0f},     // tables never written read 0
        {{10, 9}, 10.0f, 2.0f},   // n would be 0: a division by zero
        {{10, 3}, 10.0f, 2.0f},   // n would be negative
        {{5, 2.5e9f}, 5.0f + 12345.0f, 1.0f + 2469.0f},  // beyond int: no overflow
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bounds.min << ".." << c.bounds.max);
        WaitBounds b = c.bounds;
        FixedRandom r1({12345}), r2({12345});
        EXPECT_EQ(kelpo::spawnWait(b, false, r1.source()), c.ordinary);
        EXPECT_EQ(kelpo::spawnWaitAfterTutorial(b, r2.source()),
                  c.afterTutorial);
    }
}

// Remainders at speed level 1 after the tutorial: 0 -> 1 s, 5 -> 2 s, 10 -> 3 s, 15 -> 4 s, 20 -> 5 s.
std::uint32_t afterTutorialRemainder(int seconds) { return static_cast<std::uint32_t>((seconds - 1) * 5); }

// A new SpawnTimers has all slots marked for arming after the tutorial. The first pass arms them
// in slot order, and each slot's timer is its own wait plus the waits queued before it: slot 3
// gets 1 + 2 + 3 + 4 = 10 s. A deadline is countDownSta + countDownTimer, here 7 + 10 = 17.
TEST(PlaySpawnTimers, FreshGameAfterTutorialQueuesTheSlotsAtRunningSums) {
    const int waits[16] = {1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 5};
    const float sums[16] = {1, 3, 6, 10, 15, 16, 18, 21, 25, 30, 31, 33, 36, 40, 45, 50};
    std::vector<std::uint32_t> values;
    // The slots draw in index order, so values[i] decides the wait of slot i.
    for (int w : waits) values.push_back(afterTutorialRemainder(w));
    FixedRandom random(values);
    SpawnTimers t;
    t.monTime = 7.0f;
    WaitBounds b{5, 25};
    const kelpo::SpawnFirings first = kelpo::stepSpawnTimers(t, b, false, random.source());
    EXPECT_EQ(first.count, 0);  // arming and firing never happen in the same pass
    EXPECT_EQ(random.drawn(), 16u);
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t.countDownSta[i], 7.0f);
        EXPECT_EQ(t.countDownSettime[i], static_cast<float>(waits[i]));
        EXPECT_EQ(t.countDownTimer[i], sums[i]);
    }
    // countDownSettime holds only a slot's own part. The sum of these parts is therefore the whole
    // queue, equal to the last slot's timer.
    EXPECT_EQ(kelpo::queuedWaitSum(t), 50.0f);

    // Each slot fires in the first pass strictly after its deadline, one after another.
    FixedRandom none({});
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        // Exactly on the deadline the slot must not fire yet, because the elapsed time has to be
        // greater than the wait, not equal to it.
        t.monTime = 7.0f + sums[i];
        EXPECT_FALSE(kelpo::stepSpawnTimers(t, b, false, none.source()).fired[i]);
        t.monTime = 7.0f + sums[i] + 0.01f;
        const kelpo::SpawnFirings f = kelpo::stepSpawnTimers(t, b, false, none.source());
        EXPECT_TRUE(f.fired[i]);
        EXPECT_EQ(f.count, 1);
        // Firing clears the slot's own part, which takes it out of the queue sum for slots armed
        // later. countDownTimer is not the value that sum is built from.
        EXPECT_EQ(t.countDownSettime[i], 0.0f);
        EXPECT_EQ(t.fireFlag[i], 1.0f);
    }
    for (int i = 0; i < 16; ++i) EXPECT_EQ(t.fireFlag[i], 1.0f) << i;
    EXPECT_EQ(kelpo::queuedWaitSum(t), 0.0f);
}

// The upper end of the fresh queue at level 1: remainder 20 gives 5 s for each slot, and 16 * 5 =
// 80 s for the last one.
TEST(PlaySpawnTimers, SlowestFreshStartFillsTheSixteenthSlotAfterEightySeconds) {
    FixedRandom random(std::vector<std::uint32_t>(16, afterTutorialRemainder(5)));
    SpawnTimers t;
    WaitBounds b{5, 25};
    kelpo::stepSpawnTimers(t, b, false, random.source());
    EXPECT_EQ(t.countDownTimer[15], 80.0f);
    FixedRandom none({});
    t.monTime = 80.0f;
    EXPECT_FALSE(kelpo::stepSpawnTimers(t, b, false, none.source()).fired[15]);
    t.monTime = 80.001f;
    EXPECT_TRUE(kelpo::stepSpawnTimers(t, b, false, none.source()).fired[15]);
}

// A re-armed slot queues behind the own parts of the waiting slots, not behind their timers: 8 +
// 12 + 7 = 27, where adding the timers 30 and 40 would give 78. Slot 9 counts although it comes
// after slot 5.
TEST(PlaySpawnTimers, ACaughtSlotWaitsBehindTheSlotsStillCounting) {
    SpawnTimers t;
    t.monTime = 100.0f;
    for (int i = 0; i < 16; ++i) {  // all fired except slots 2 and 9, still waiting
        // These slots keep countDownSettime at 0, so they add nothing to the queue.
        t.countDownTimer[i] = 10.0f;
        t.countDownSta[i] = 95.0f;
        t.fireFlag[i] = 1.0f;
    }
    t.countDownSettime[2] = 12.0f;
    t.countDownTimer[2] = 30.0f;
    t.fireFlag[2] = 0.0f;
    t.countDownSettime[9] = 7.0f;
    t.countDownTimer[9] = 40.0f;
    t.fireFlag[9] = 0.0f;
    // kRearm asks for an ordinary wait. The after-tutorial marker would turn the same remainder 3
    // into 1 s instead of 8 s.
    t.countDownTimer[5] = kelpo::kRearm;  // just caught
    t.fireFlag[5] = 0.0f;
    WaitBounds b{5, 25};
    FixedRandom random({3});  // 5 + 3 = 8 s
    EXPECT_EQ(kelpo::stepSpawnTimers(t, b, false, random.source()).count, 0);
    EXPECT_EQ(t.countDownSettime[5], 8.0f);
    EXPECT_EQ(t.countDownTimer[5], 8.0f + 12.0f + 7.0f);
    EXPECT_EQ(t.countDownSta[5], 100.0f);
}

// All deadlines are 0 + 10 and the clock stands at 10.5, so one pass fires every slot whose flag
// is still 0. The second pass finds all flags set and fires none.
TEST(PlaySpawnTimers, SameDeadlinesFireTogetherInSlotOrderAndOnlyOnce) {
    SpawnTimers t;
    for (int i = 0; i < 16; ++i) {
        t.countDownTimer[i] = 10.0f;
        t.countDownSettime[i] = 1.0f;
        t.countDownSta[i] = 0.0f;
    }
    t.fireFlag[6] = 1.0f;  // already fired: not again
    t.monTime = 10.5f;
    WaitBounds b{5, 25};
    FixedRandom none({});
    const kelpo::SpawnFirings f = kelpo::stepSpawnTimers(t, b, false, none.source());
    EXPECT_EQ(f.count, 15);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(f.fired[i], i != 6) << i;
    EXPECT_EQ(kelpo::stepSpawnTimers(t, b, false, none.source()).count, 0);
}

// Completion overrides the remaining wait: only 1 of 1000 s has passed, yet the slots fire. Slot 8
// is armed in this pass and so cannot fire in it, which leaves 15.
TEST(PlaySpawnTimers, AfterCompletionWaitingSlotsFireAtOnceAndCaughtSlotsWaitNothing) {
    SpawnTimers t;
    t.monTime = 50.0f;
    for (int i = 0; i < 16; ++i) {
        t.countDownTimer[i] = 1000.0f;
        t.countDownSta[i] = 49.0f;
        t.countDownSettime[i] = 5.0f;
    }
    t.countDownTimer[3] = 3.0e38f;  // so large that wait + 1 == wait
    t.countDownTimer[8] = kelpo::kRearm;
    // Without its own part, slot 8 queues only behind slots 9..15: 7 * 5 = 35. Slots 0..7 fired
    // earlier in the same pass and their parts are already 0.
    t.countDownSettime[8] = 0.0f;
    WaitBounds b{5, 25};
    FixedRandom none({});
    const kelpo::SpawnFirings f = kelpo::stepSpawnTimers(t, b, true, none.source());
    EXPECT_EQ(f.count, 15);
    EXPECT_TRUE(f.fired[3]);
    EXPECT_FALSE(f.fired[8]);
    // Its own part is 0; slots 9..15 have not been reached yet, so their parts still queue.
    EXPECT_EQ(t.countDownTimer[8], 35.0f);
    EXPECT_EQ(t.countDownSettime[8], 0.0f);
    EXPECT_EQ(none.drawn(), 0u);
    EXPECT_EQ(b.min, 0.0f);
    // The re-armed slot fires in the next pass, even though no time has passed.
    EXPECT_TRUE(kelpo::stepSpawnTimers(t, b, true, none.source()).fired[8]);
}

// Only the exact marker values ask for arming. Other negative waits are overdue: at clock 0 the
// elapsed time 0 is already greater than -3600 and than -1.5.
TEST(PlaySpawnTimers, AnyOtherNegativeWaitIsArmedAndAlreadyDue) {
    SpawnTimers t;
    t.monTime = 0.0f;
    t.countDownTimer[0] = -3600.0f;  // a clock set back while away
    t.countDownSettime[0] = 5.0f;
    t.countDownTimer[1] = -1.5f;
    t.countDownSettime[1] = 5.0f;
    // New slots hold the after-tutorial marker and would draw numbers. A set fire flag with a
    // plain wait keeps them out of the pass.
    for (int i = 2; i < 16; ++i) t.fireFlag[i] = 1.0f, t.countDownTimer[i] = 1.0f;
    WaitBounds b{5, 25};
    FixedRandom none({});
    const kelpo::SpawnFirings f = kelpo::stepSpawnTimers(t, b, false, none.source());
    EXPECT_TRUE(f.fired[0]);
    EXPECT_TRUE(f.fired[1]);
}

TEST(PlaySpawnDelay, OneTenthToOneSecondInTenthSteps) {
    struct {
        std::uint32_t random;
        float seconds;
    } cases[] = {{0, 0.1f}, {4, 0.5f}, {9, 1.0f}, {10, 0.1f}, {19, 1.0f}, {0xFFFFFFFFu, 0.6f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.random);
        EXPECT_FLOAT_EQ(kelpo::spawnDelaySeconds(c.random), c.seconds);
    }
}

TEST(PlayAquariumClock, KeepsCountingFramesAfterDaysOfPlay) {
    // At 600000 s a float cannot take 1/60 s steps any more; the clock must still reach the wait.
    SpawnTimers t;
    // Floats near 600000 are 1/16 s apart, so adding 1/60 s, less than half of that step, would
    // round back to the same value.
    t.monTime = 600000.0f;
    t.countDownSta[0] = 600000.0f;
    t.countDownTimer[0] = 10.0f;
    t.countDownSettime[0] = 10.0f;
    for (int i = 1; i < 16; ++i) t.fireFlag[i] = 1.0f, t.countDownTimer[i] = 1.0f;
    WaitBounds b{5, 25};
    FixedRandom none({});
    int frames = 0;
    // The frame limit ends the loop if the clock stands still, so the test fails instead of
    // hanging.
    while (frames < 2000 && !kelpo::stepSpawnTimers(t, b, false, none.source()).fired[0]) {
        kelpo::advanceAquariumClock(t, 1.0f / 60.0f);
        ++frames;
    }
    // 10 s at 60 frames a second is 600 frames; the margin of 5 takes up the rounding of the
    // summed steps.
    EXPECT_GE(frames, 595);
    EXPECT_LE(frames, 605);
    EXPECT_LT(t.monTime, 4096.0f);
}

// Reaching 4096 moves the clock and the armed slots' start times back by the same amount. Here
// 4095.99 + 0.02 = 4096.01, so slot 0 has to keep 4096.01 - 4090 = 6.01 s elapsed and slot 1 has
// to keep 3995.76 s.
TEST(PlayAquariumClock, MovingTheClockBackKeepsEveryElapsedTime) {
    SpawnTimers t;
    t.monTime = 4095.99f;
    t.countDownSta[0] = 4090.0f;
    t.countDownTimer[0] = 10.0f;
    t.countDownSta[1] = 100.25f;
    t.countDownTimer[1] = 5.0f;
    t.fireFlag[1] = 1.0f;  // fired: still moved, it may fire again after a return
    kelpo::advanceAquariumClock(t, 0.02f);
    EXPECT_GE(t.monTime, 2048.0f);
    EXPECT_LT(t.monTime, 4096.0f);
    EXPECT_NEAR(t.monTime - t.countDownSta[0], 6.01f, 1e-3f);
    EXPECT_NEAR(t.monTime - t.countDownSta[1], 3995.76f, 1e-3f);
    EXPECT_EQ(t.countDownSta[2], 0.0f);  // re-arming after the tutorial: left as stored
    // Below the threshold nothing moves.
    SpawnTimers u;
    u.monTime = 100.0f;
    u.countDownSta[0] = 90.0f;
    kelpo::advanceAquariumClock(u, 0.5f);
    EXPECT_EQ(u.monTime, 100.5f);
    EXPECT_EQ(u.countDownSta[0], 90.0f);
}

// The range holds for negative clocks too, hence fabs. Very large values must end finite and below
// 4096 without stepping down bit by bit through values a float cannot tell apart.
TEST(PlayAquariumClock, LoadedClocksOfAnySizeComeBackIntoRange) {
    for (float stored : {5000.0f, 1.0e7f, -1.0e9f, 3.0e38f, -3.0e38f}) {
        SCOPED_TRACE(stored);
        SpawnTimers t;
        t.monTime = stored;
        t.countDownSta[0] = stored - 20.0f;
        t.countDownTimer[0] = 30.0f;
        kelpo::keepAquariumClockPrecise(t);
        EXPECT_TRUE(std::isfinite(t.monTime));
        EXPECT_LT(std::fabs(t.monTime), 4096.0f);
        // Near 1e9 floats are 64 apart, so stored - 20 is the same number as stored and there is
        // no elapsed time to compare. At 1e7 they are 1 apart, which explains the tolerance of 1
        // s.
        if (std::fabs(stored) < 1.0e8f) {
            EXPECT_NEAR(t.monTime - t.countDownSta[0], 20.0f, 1.0f);
        }
    }
}

// With no valid clock the elapsed time of a waiting slot is lost, so it has to draw a new wait. A
// fired slot needs no elapsed time and keeps its timer.
TEST(PlayAquariumClock, AClockThatIsNotANumberRestartsAndReArmsTheWaitingSlots) {
    SpawnTimers t;
    t.monTime = std::nanf("");
    t.countDownTimer[0] = 12.0f;  // waiting
    t.countDownSettime[0] = 12.0f;
    t.countDownTimer[1] = 12.0f;  // fired: holds its creature
    t.fireFlag[1] = 1.0f;
    kelpo::keepAquariumClockPrecise(t);
    EXPECT_EQ(t.monTime, 0.0f);
    EXPECT_EQ(t.countDownTimer[0], kelpo::kRearm);
    EXPECT_EQ(t.countDownSettime[0], 0.0f);
    EXPECT_EQ(t.countDownTimer[1], 12.0f);
    // The after-tutorial marker survives the restart; replacing it with kRearm would make this
    // slot draw the longer ordinary waits.
    EXPECT_EQ(t.countDownTimer[2], kelpo::kRearmAfterTutorial);
}

}  // namespace
