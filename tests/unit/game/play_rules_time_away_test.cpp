// Time away: what leaving stores, and how the return credits the absence to the waiting slots.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>

#include "fixed_random.h"
#include "game/play/rules/time_away.h"

namespace {

using kelpo::SpawnTimers;
using kelpo::StoredSpawnState;

// The largest wait of the game's own speed tables: 25 s at speed level 1.
const float kLargestWait = kelpo::largestSpawnWait(kelpo::kSpawnWaitMin, kelpo::kSpawnWaitMax);

// Slots 0..2 waiting, 3 fired, 4 caught (re-arm), 5..15 never armed since the tutorial.
SpawnTimers mixedTimers() {
    SpawnTimers t;
    // 5 s after the waiting slots were armed at 100.
    t.monTime = 105.0f;
    const float waits[3] = {10.0f, 25.0f, 45.0f};
    for (int i = 0; i < 3; ++i) {
        t.countDownTimer[i] = waits[i];
        t.countDownSta[i] = 100.0f;
        // A nonzero own part is what marks a slot as waiting when the absence is credited. Slots 3
        // and 4 leave it at 0.
        t.countDownSettime[i] = 5.0f;
    }
    t.countDownTimer[3] = 8.0f;
    t.countDownSta[3] = 90.0f;
    t.fireFlag[3] = 1.0f;
    t.countDownTimer[4] = kelpo::kRearm;
    t.fireFlag[4] = 0.0f;
    return t;
}

// The clock and the three arrays are stored as they stand, without taking off the 5 s already
// elapsed; that part stays readable as monTime - countDownSta.
TEST(PlayTimeAway, LeavingStoresTheTimersAndTheLeaveTime) {
    const SpawnTimers t = mixedTimers();
    const StoredSpawnState s = kelpo::spawnStateToStore(t, 1700000000);
    EXPECT_EQ(s.topTimeIn, 1700000000);
    EXPECT_EQ(s.monTime, 105.0f);
    EXPECT_EQ(s.countDownTimer, t.countDownTimer);
    EXPECT_EQ(s.countDownSta, t.countDownSta);
    EXPECT_EQ(s.countDownSettime, t.countDownSettime);
}

// The leave time is stored in an int, so it wraps: 2209032000 - 4294967296 = -2085935296. The
// return can still use it, because it takes the difference modulo 2^32 as well.
TEST(PlayTimeAway, LeaveTimesAreKeptModuloTwoToThe32) {
    struct {
        std::int64_t now;
        int stored;
    } cases[] = {
        {1700000000, 1700000000},
        {2147483647, INT_MAX},
        {2147483648LL, INT_MIN},          // 19 January 2038, 03:14:08 UTC
        {2209032000LL, -2085935296},      // 2040
        {4294967296LL + 5, 5},            // 2106
        {-1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now);
        EXPECT_EQ(kelpo::spawnStateToStore(SpawnTimers{}, c.now).topTimeIn, c.stored);
    }
}

// A slot waiting 40 s is left at `leave` and shown again `away` seconds later: it waits 40 - away,
// whatever the year (the int key wraps in January 2038 and again in 2106).
TEST(PlayTimeAway, AnAbsenceIsCreditedExactlyAcross2038) {
    // The leave times lie on both sides of 2^31 and 2^32. With 2147483647 and 10 s away, the
    // return time wraps to a negative int, but the wrapped difference is still 10. This works as
    // long as the absence is shorter than 2^31 s.
    const std::int64_t leaves[] = {1767225600, 2147483600LL, 2147483647LL, 2147483648LL, 2209032000LL,
                                   4294967290LL, 253402300000LL};
    const std::int64_t aways[] = {10, 3600, 86400 * 40, -3600};
    for (std::int64_t leave : leaves)
        for (std::int64_t away : aways) {
            SCOPED_TRACE(testing::Message() << leave << " + " << away);
            SpawnTimers left;
            // The clock equals the slot's start time, so nothing has elapsed and the whole change
            // in the timer comes from the absence.
            left.monTime = 100.0f;
            left.countDownTimer[0] = 40.0f;
            left.countDownSta[0] = 100.0f;
            left.countDownSettime[0] = 20.0f;
            const SpawnTimers back = kelpo::spawnTimersOnReturn(kelpo::spawnStateToStore(left, leave), leave + away, kLargestWait);
            EXPECT_EQ(back.countDownTimer[0], 40.0f - static_cast<float>(away));
        }
}

// The absence of 60 s is taken off the timers of the waiting slots: 10 - 60 = -50, 25 - 60 = -35,
// 45 - 60 = -15. The clock itself stays at 105, so the time away is not counted twice.
TEST(PlayTimeAway, OnlyWaitingSlotsAreCreditedAndFireFlagsAreCleared) {
    StoredSpawnState s = kelpo::spawnStateToStore(mixedTimers(), 1000);
    const SpawnTimers t = kelpo::spawnTimersOnReturn(s, 1060, kLargestWait);
    EXPECT_EQ(t.monTime, 105.0f);
    EXPECT_EQ(t.countDownTimer[0], -50.0f);
    EXPECT_EQ(t.countDownTimer[1], -35.0f);
    EXPECT_EQ(t.countDownTimer[2], -15.0f);
    EXPECT_EQ(t.countDownTimer[3], 8.0f);                   // fired: random part 0
    EXPECT_EQ(t.countDownTimer[4], kelpo::kRearm);          // re-arms at the return
    EXPECT_EQ(t.countDownTimer[9], kelpo::kRearmAfterTutorial);
    // Slot 3 had fired before leaving and comes back with its flag cleared too. The caller has to
    // set the flag again for a slot whose creature still exists, or the slot can fire a second
    // time.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(t.fireFlag[i], 0.0f) << i;
}

TEST(PlayTimeAway, SlotsDueWithinTheAbsenceFireInTheFirstPass) {
    // Waits queued on the clock at 100 s: deadlines 110, 125, 145, 160, 170. Left at 105 s,
    // away 60 s: everything due by 165 s fires at once, 170 s does not.
    SpawnTimers left;
    left.monTime = 105.0f;
    const float waits[5] = {10, 25, 45, 60, 70};
    // Takes all slots out of play first; the next loop then makes slots 0..4 waiting ones.
    for (int i = 0; i < 16; ++i) left.fireFlag[i] = 1.0f, left.countDownTimer[i] = 1.0f;
    for (int i = 0; i < 5; ++i) {
        left.countDownTimer[i] = waits[i];
        left.countDownSta[i] = 100.0f;
        left.countDownSettime[i] = 10.0f;
        left.fireFlag[i] = 0.0f;
    }
    SpawnTimers back = kelpo::spawnTimersOnReturn(kelpo::spawnStateToStore(left, 5000), 5060, kLargestWait);
    // The return cleared these flags, and their 1 s waits would be overdue in the pass below.
    for (int i = 5; i < 16; ++i) back.fireFlag[i] = 1.0f;  // their creatures are rebuilt
    kelpo::WaitBounds b{5, 25};
    testsupport::FixedRandom none({});
    // The clock shows 5 s since arming. The credited waits of slots 3 and 4 are 60 - 60 = 0 and 70
    // - 60 = 10, so 5 > 0 fires slot 3 while slot 4 has 5 s left.
    const kelpo::SpawnFirings f = kelpo::stepSpawnTimers(back, b, false, none.source());
    const bool expected[5] = {true, true, true, true, false};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(f.fired[i], expected[i]) << i;
}

// Returning at 6400 after leaving at 10000 is an absence of -3600 s. Taking it off adds an hour:
// 10 + 3600 = 3610. The fired slot 3 stays at 8 because it is not credited.
TEST(PlayTimeAway, AClockSetBackLengthensTheWaits) {
    const SpawnTimers t = kelpo::spawnTimersOnReturn(kelpo::spawnStateToStore(mixedTimers(), 10000), 6400, kLargestWait);
    EXPECT_EQ(t.countDownTimer[0], 3610.0f);
    EXPECT_EQ(t.countDownTimer[2], 3645.0f);
    EXPECT_EQ(t.countDownTimer[3], 8.0f);
}

// Leave time 0 makes the absence 1766000000 s. The own parts are all 0, so no slot is credited and
// the after-tutorial markers survive for the first pass to arm.
TEST(PlayTimeAway, FirstReturnEverHasAHugeCreditThatChangesNothing) {
    StoredSpawnState fresh;  // nothing stored: leave time 0, every timer re-arming after tutorial
    const SpawnTimers t = kelpo::spawnTimersOnReturn(fresh, 1766000000, kLargestWait);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(t.countDownTimer[i], kelpo::kRearmAfterTutorial) << i;
    EXPECT_EQ(t.monTime, 0.0f);
}

// The difference is reduced to a signed 32-bit value. From INT_MIN to 0 it is 2^31, which reads as
// -2^31 and lengthens the wait to 100 + 2147483648. For the year 2100, 4102444800 + 2147483648
// wraps to 1954961152, and 100 minus that is -1954961052.
TEST(PlayTimeAway, ExtremeStoredLeaveTimesDoNotOverflow) {
    struct {
        int topTimeIn;
        std::int64_t returnSeconds;
        float wait;  // a wait of 100 s after the credit
    } cases[] = {
        {INT_MIN, 0, 2147483748.0f},              // 2^31 s either way: counted as the clock set back
        {INT_MAX, 0, 2147483747.0f},
        {INT_MIN, 4102444800LL, -1954961052.0f},  // the year 2100
        {1000, 1000, 100.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.topTimeIn);
        StoredSpawnState s;
        s.topTimeIn = c.topTimeIn;
        s.countDownTimer[0] = 100.0f;
        s.countDownSettime[0] = 5.0f;
        EXPECT_FLOAT_EQ(kelpo::spawnTimersOnReturn(s, c.returnSeconds, kLargestWait).countDownTimer[0], c.wait);
    }
}

// The credits land exactly on -1 or -2 (59 - 60, 58 - 60, 0 - 1, 0 - 2), the values that ask for
// arming. Left there, an overdue slot would draw a new wait instead of firing, so the credit has
// to end beside the marker.
TEST(PlayTimeAway, AWaitCreditedOntoAMarkerStaysOverdue) {
    struct {
        float wait;
        std::int64_t away;
    } cases[] = {{59.0f, 60}, {58.0f, 60}, {0.0f, 1}, {0.0f, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wait);
        SpawnTimers t;
        for (int i = 1; i < 16; ++i) t.fireFlag[i] = 1.0f, t.countDownTimer[i] = 1.0f;
        t.countDownTimer[0] = c.wait;
        t.countDownSettime[0] = 5.0f;
        kelpo::creditTimeAway(t, c.away);
        // Allows a small shift off the marker but not a visibly longer wait. That the slot still
        // counts as overdue is shown by the firing below.
        EXPECT_LT(t.countDownTimer[0], c.wait - static_cast<float>(c.away) + 1e-3f);
        kelpo::WaitBounds b{5, 25};
        testsupport::FixedRandom none({});  // re-arming would draw a number
        EXPECT_TRUE(kelpo::stepSpawnTimers(t, b, false, none.source()).fired[0]);
    }
}

// One bad value in any of the three arrays discards the whole slot, since its deadline needs them
// together. The slot then draws an ordinary wait at the next pass.
TEST(PlayTimeAway, StoredValuesThatAreNotNumbersOrBeyondAnyWaitReArmTheirSlot) {
    const float bad[] = {std::nanf(""), INFINITY, -INFINITY, 3.0e38f, -3.0e38f, 1.1e12f};
    for (int field = 0; field < 3; ++field) {
        for (float v : bad) {
            SCOPED_TRACE(testing::Message() << field << " " << v);
            StoredSpawnState s;
            s.countDownTimer[7] = 20.0f;
            s.countDownSettime[7] = 5.0f;
            s.countDownSta[7] = 3.0f;
            (field == 0 ? s.countDownTimer : field == 1 ? s.countDownSettime : s.countDownSta)[7] = v;
            const SpawnTimers t = kelpo::spawnTimersOnReturn(s, 100, kLargestWait);
            EXPECT_EQ(t.countDownTimer[7], kelpo::kRearm);
            EXPECT_EQ(t.countDownSettime[7], 0.0f);
            EXPECT_EQ(t.countDownSta[7], 0.0f);
            // The bad slot must leave nothing in the queue sum: a NaN there would make the sum NaN
            // for every slot armed afterwards.
            EXPECT_EQ(kelpo::queuedWaitSum(t), 0.0f);
        }
    }
}

// Finite values up to 1e12 are cut to what the tables can produce: the own part to 25 s, the timer
// to 16 * 25 = 400 s and the start time to the clock, here 100. Low values stay, because overdue
// waits and old start times are possible.
TEST(PlayTimeAway, StoredValuesBeyondTheTablesAreTakenAsTheMostTheyCanGive) {
    const float queue = 16 * kLargestWait;  // a wait queued behind fifteen others
    struct {
        const char* what;
        float timer, settime, sta;
        float timerAfter, settimeAfter, staAfter;
    } cases[] = {
        {"a real wait", 30.0f, 20.0f, 90.0f, 30.0f, 20.0f, 90.0f},
        {"overdue", -7.0f, -5.0f, 90.0f, -7.0f, -5.0f, 90.0f},
        {"the longest queue", queue, kLargestWait, 100.0f, queue, kLargestWait, 100.0f},
        {"a wait of 1e6 s", 1.0e6f, 20.0f, 90.0f, queue, 20.0f, 90.0f},
        {"a wait of 1e12 s", 1.0e12f, 1.0e12f, 90.0f, queue, kLargestWait, 90.0f},
        {"armed in the future", 30.0f, 20.0f, 1.0e9f, 30.0f, 20.0f, 100.0f},
        {"armed long ago", 30.0f, 20.0f, -1.0e9f, 30.0f, 20.0f, -1.0e9f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StoredSpawnState s;
        // Leaving and returning in the same second makes the credit 0, so only the limits act on
        // the values.
        s.topTimeIn = 100;
        s.monTime = 100.0f;
        s.countDownTimer[0] = c.timer;
        s.countDownSettime[0] = c.settime;
        s.countDownSta[0] = c.sta;
        const SpawnTimers t = kelpo::spawnTimersOnReturn(s, 100, kLargestWait);
        EXPECT_EQ(t.countDownTimer[0], c.timerAfter);
        EXPECT_EQ(t.countDownSettime[0], c.settimeAfter);
        EXPECT_EQ(t.countDownSta[0], c.staAfter);
    }
    // The clock set back while away still lengthens a wait beyond the tables, once.
    StoredSpawnState s;
    s.topTimeIn = 100000;
    s.countDownTimer[0] = 1.0e9f;
    s.countDownSettime[0] = 20.0f;
    // The limit is applied before the credit: 1e9 is cut to 400, then the day the clock went back
    // is added, giving 86800. In the other order the added day would be cut off again.
    EXPECT_EQ(kelpo::spawnTimersOnReturn(s, 100000 - 86400, kLargestWait).countDownTimer[0], queue + 86400);
}

// The clock of 1e6 is above the range and is moved below 4096 together with the start time, which
// keeps the 4 s already elapsed. Separately, the 2 s absence shortens the wait from 10 to 8, so 4
// s remain.
TEST(PlayTimeAway, AHugeStoredClockComesBackCountingWithItsWaitsIntact) {
    StoredSpawnState s;
    s.topTimeIn = 500;
    s.monTime = 1.0e6f;
    s.countDownSta[0] = 1.0e6f - 4.0f;
    s.countDownTimer[0] = 10.0f;
    s.countDownSettime[0] = 10.0f;
    const SpawnTimers t = kelpo::spawnTimersOnReturn(s, 502, kLargestWait);
    EXPECT_LT(t.monTime, 4096.0f);
    EXPECT_FLOAT_EQ(t.monTime - t.countDownSta[0], 4.0f);
    EXPECT_EQ(t.countDownTimer[0], 8.0f);
}

}  // namespace
