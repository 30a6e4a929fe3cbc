// Every rule that reads a stored level, count, index, flag or time, fed the ends of the int range:
// a store can hold any int under any key, and the sanitizer build stops at the first signed
// overflow. Each rule also keeps its result inside what the scene can use.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "game/book/rules/book_returns.h"
#include "game/book/rules/outside_links.h"
#include "game/data/collection.h"
#include "game/play/rules/bonus_points.h"
#include "game/play/rules/creature_draw.h"
#include "game/play/rules/level_points.h"
#include "game/play/rules/levelup_panel.h"
#include "game/play/rules/stored_time.h"
#include "game/play/rules/tutorial_steps.h"

namespace {

// Each test loops over these twelve values, and nested loops give all 144 pairs. Beside the ends
// and their neighbours stand small values on both sides of the rules' own limits: 0 and 1 where
// levels begin, 4 and 5 around a full upgrade, 9 and 10 around the last main level.
constexpr int kEnds[] = {INT_MIN, INT_MIN + 1, -1, 0, 1, 2, 4, 5, 9, 10, INT_MAX - 1, INT_MAX};

// One entry for each main level from 1 to 8, read as `kNeed[main - 1]`; `kBonus` has a ninth
// because the top level still pays a bonus. No value repeats within a table, so a lookup that is
// off by one fails the comparison.
const kelpo::LevelNeedTable kNeed = {30, 60, 120, 240, 480, 960, 1920, 3840};
const kelpo::BonusTable kBonus = {20, 40, 60, 80, 100, 120, 140, 160, 180};

TEST(StoredIntExtremes, LevelRulesHoldForAnyPairOfStoredLevels) {
    for (int speed : kEnds)
        for (int rarity : kEnds) {
            SCOPED_TRACE(testing::Message() << "speed " << speed << ", rarity " << rarity);
            const int main = kelpo::mainLevelOf(speed, rarity);
            // Summed in 64 bits so that the test itself cannot overflow: two levels of INT_MAX
            // give 4294967293, which the rule must return as INT_MAX.
            const std::int64_t exact = std::int64_t(speed) + rarity - 1;
            EXPECT_EQ(main, exact < INT_MIN ? INT_MIN : exact > INT_MAX ? INT_MAX : exact);
            const int bonus = kelpo::bonusPointsFor(kBonus, speed, rarity);
            // Outside main levels 1 to 9 only 0 passes. Speed 5 with rarity 5 is main level 9, so
            // the bonus may be `kBonus[8]`, 180.
            EXPECT_TRUE(bonus == 0 || (exact >= 1 && exact <= 9 && bonus == kBonus[exact - 1]));
            EXPECT_EQ(kelpo::atTopMainLevel(speed, rarity), exact == 9);
            // These three calls have no expectation; they run so that the sanitizer build can stop
            // on an overflow inside them.
            kelpo::reviewPayoutDue(0, speed, rarity, 1);
            kelpo::tweetBonusPossible({0, 0, speed, rarity, 0});
            kelpo::levelUpTitlePicture(speed, rarity, 2);

            // The draw: the last-one rule needs both levels at 5, whatever the sum of others.
            kelpo::DrawInputs in;
            in.levels = {speed, rarity};
            in.weight.fill(1);
            in.lastOneCheetFlg = kelpo::kLastOneArmed;
            in.caught.fill(1);
            // Exactly one creature is left to catch, with the last-one flag armed and all weights
            // equal, so the levels alone decide whether the flag is spent.
            in.caught[12] = 0;
            // The random source returns its largest value, the one most likely to push a pick past
            // the end of the list.
            const kelpo::DrawResult r = kelpo::drawCreature(in, [] { return 0xFFFFFFFFu; });
            EXPECT_GE(r.index, 0);
            EXPECT_LT(r.index, kelpo::kCreatureCount);
            // The expectation is on the sum, so 9 with 1 and 10 with 0 count here as well as 5
            // with 5.
            EXPECT_EQ(r.lastOneSpent, std::int64_t(speed) + rarity == 10);
        }
}

TEST(StoredIntExtremes, PointRulesHoldForAnyStoredTotalAndMainLevel) {
    const kelpo::GaugeFrame frame{10, 270, 12};
    for (int main : kEnds)
        for (int points : kEnds) {
            SCOPED_TRACE(testing::Message() << "main " << main << ", points " << points);
            const int need = kelpo::needForLevel(kNeed, main);
            // Main level 5 may need 480, while level 9 and anything outside 1 to 8 must give 0,
            // which the gauge and label below then receive as their need.
            EXPECT_TRUE(need == 0 || (main >= 1 && main <= 8 && need == kNeed[main - 1]));
            kelpo::pointsWithinLevel(points, main, kNeed);
            for (int gain : {0, 1, INT_MAX}) {
                kelpo::LevelState s;
                s.total = points;
                s.mainLevel = main;
                s.need = need;
                s.table = kNeed;
                const kelpo::PointsOutcome out = kelpo::pointsAfterGain(s, gain);
                // A gain must not lower a total that starts at 0 or above, as a wrapped sum of
                // INT_MAX and 1 would. For a negative start the bound is INT_MIN, which any int
                // meets.
                EXPECT_GE(out.total, gain >= 0 && points >= 0 ? points : INT_MIN);
            }
            const kelpo::GaugeBar bar = kelpo::gaugeBar(main, points, need, frame);
            // This also covers a need of 0 and negative points, where a plain points-to-need ratio
            // would divide by zero or turn negative.
            EXPECT_GE(bar.width, 0.0f);
            EXPECT_LE(bar.width, frame.fullWidth);
            const kelpo::LevelDigits digits = kelpo::mainLevelDigits(main);
            EXPECT_TRUE(digits.tens >= 0 && digits.tens <= 9 && digits.units >= 0 && digits.units <= 9);
            kelpo::pointsLabelText(main, points, need);
        }
    // Sums stop at the ends of the range instead of wrapping.
    EXPECT_EQ(kelpo::addPoints(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(kelpo::addPoints(INT_MIN, -1), INT_MIN);
}

TEST(StoredIntExtremes, UpgradesNeverPassTheTopLevel) {
    for (int level : kEnds) {
        SCOPED_TRACE(level);
        const int next = kelpo::upgradedLevel(level);
        // INT_MAX is never below the count, so `level + 1` cannot overflow here. Levels below 1
        // also rise by just one.
        EXPECT_EQ(next, level < kelpo::kUpgradeLevelCount ? level + 1 : level);
        EXPECT_EQ(kelpo::offersUpgrade(level), level < kelpo::kUpgradeLevelCount);
        kelpo::speedEventLabel(next);
        kelpo::levelUpLevelText(level, level);
    }
}

TEST(StoredIntExtremes, CountsFlagsAndIndexesStayInTheirRanges) {
    for (int v : kEnds) {
        SCOPED_TRACE(v);
        const int percent = kelpo::completionPercent(v);
        EXPECT_TRUE(percent >= 0 && percent <= 100);
        // Unlike the percentage above, the label prints the stored number unclamped, so -1 reads
        // "-1%".
        EXPECT_EQ(kelpo::percentLabelText(v), std::to_string(v) + "%");
        for (int caught : kEnds) {
            const int flag = kelpo::newFlagAsRead(caught, v);
            EXPECT_TRUE(flag >= 0 && flag <= 2);
        }
        const int query = kelpo::nextQueryIndex(v);
        EXPECT_TRUE(query >= 0 && query <= 3);
        for (int count : {kelpo::houseAdCount(0), kelpo::houseAdCount(1)}) {
            const int ad = kelpo::nextHouseAdIndex(v, count);
            // Index 0 is accepted apart from the range, so it passes whatever the count is.
            EXPECT_TRUE(ad == 0 || (ad > 0 && ad < count));
        }
        const kelpo::ReturnOutcome r = kelpo::judgeReturn({1, 0, 1, v, 0});
        // INT_MIN may be counted up by one, but a huge stored count must come back to at most one
        // past the wrap.
        EXPECT_TRUE(r.nextCount >= INT_MIN + 1 && r.nextCount <= kelpo::kReturnCountWrap + 1);
        for (int mode : kEnds) {
            for (bool progress : {true, false}) {
                // Finished in both flags, or running: the flags the game writes, whatever was stored.
                const kelpo::TutorialSetup t = kelpo::tutorialFlagsAtSetup({mode, v, mode}, progress);
                // A tutorial that reads as finished must leave the book button active at its step,
                // even when the stored step was INT_MIN.
                EXPECT_TRUE(t.flags.mode != 0 || t.flags.comp != 1 || kelpo::bookButtonActive(t.flags.step));
                // With progress, only the finished pair (mode 0, comp 1) passes; without it, a
                // running tutorial with comp 0 or 1 passes too.
                EXPECT_TRUE((t.flags.mode == 0 && t.flags.comp == 1) ||
                            (!progress && t.flags.mode == 1 && (t.flags.comp == 0 || t.flags.comp == 1)));
            }
            kelpo::tutorialOverByProgress({false, 1, 1, false, v, mode});  // points v, a catch paying `mode`
        }
        kelpo::tutorialBirthPoint(v, v, 640, 1136);
    }
}

TEST(StoredIntExtremes, TheLastOneWaitHoldsForAnyStoredStartTime) {
    // The times include both sides of the 32-bit signed limit and values far above it, so the
    // difference from a stored int start has to be taken in 64 bits.
    const std::int64_t nows[] = {0, 1767225600, 2147483647LL, 2147483648LL, 4294967296LL, 253402300799LL, -1};
    for (int start : kEnds)
        for (std::int64_t now : nows) {
            SCOPED_TRACE(testing::Message() << start << " at " << now);
            kelpo::CaughtFlags caught;
            caught.fill(1);
            caught[3] = 0;
            kelpo::LastOneState s{start, kelpo::kLastOneWaiting};
            const kelpo::LastOneChange change = kelpo::advanceLastOne(s, caught, now);
            const std::int64_t since = kelpo::secondsSinceStored(now, start);
            // The elapsed time is held to the int range: 253402300799 less a start of INT_MIN must
            // come back as no more than INT_MAX.
            EXPECT_TRUE(since >= INT_MIN && since <= INT_MAX);
            // A start of 0 is left out of this check. Any other start arms the last one only when
            // strictly more than the wait has passed; exactly the wait is not enough.
            if (start != 0) {
                EXPECT_EQ(change == kelpo::LastOneChange::Armed, since > kelpo::kLastOneWaitSeconds);
            }
        }
}

}  // namespace
