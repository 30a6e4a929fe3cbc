// Points within a level, the level-up test, and the values of the level display.
#include <gtest/gtest.h>

#include <climits>

#include "game/play/rules/level_points.h"

namespace {

using kelpo::LevelNeedTable;

// Entry i is the need of main level i + 1. Level 9 has none, and the eight entries add up to 3760,
// the total at which it begins.
const LevelNeedTable kNeeds = {50, 120, 230, 380, 510, 630, 840, 1000};

// Tests both sides of each border. At level 4, which runs from 400 to 780, a total of 779 shows
// 379 and does not level up; one more point gives 780 and shows 380/380.
TEST(PlayLevelPoints, EachMainLevelStartsAtTheSumOfTheNeedsBelowIt) {
    // Main level L starts at these totals; the next level is reached at the one after it.
    const int starts[9] = {0, 50, 170, 400, 780, 1290, 1920, 2760, 3760};
    for (int level = 1; level <= 8; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(kelpo::pointsWithinLevel(starts[level - 1], level, kNeeds), 0);
        const kelpo::LevelState below{0, starts[level] - 1, level, kelpo::needForLevel(kNeeds, level), kNeeds};
        // A gain of 0 runs the level-up test without changing the total.
        const kelpo::PointsOutcome justBelow = kelpo::pointsAfterGain(below, 0);
        EXPECT_FALSE(justBelow.levelUp);
        EXPECT_EQ(justBelow.labelPoints, starts[level] - starts[level - 1] - 1);
        const kelpo::PointsOutcome reached = kelpo::pointsAfterGain(below, 1);
        EXPECT_TRUE(reached.levelUp);
        EXPECT_EQ(reached.total, starts[level]);
        EXPECT_EQ(reached.labelPoints, reached.labelNeed);  // shown as need/need
    }
    // Outside the loop because level 9 has no next border to test.
    EXPECT_EQ(kelpo::pointsWithinLevel(3760, 9, kNeeds), 0);
}

TEST(PlayLevelPoints, PointsBeyondTheNeedCarryOverToTheNextLevel) {
    // 45 points at main level 1, a catch worth 10: the panel opens at 50/50.
    const kelpo::PointsOutcome catchTen =
        kelpo::pointsAfterGain({0, 45, 1, 50, kNeeds}, 10);
    EXPECT_TRUE(catchTen.levelUp);
    EXPECT_EQ(catchTen.total, 55);
    // The label stops at the need although the total is already 55; the 5 points over it are not
    // lost, as the next step shows.
    EXPECT_EQ(kelpo::pointsLabelText(1, catchTen.labelPoints, catchTen.labelNeed), "50/50pt");
    // After the choice, main level 2: 5 of 120.
    const int inLevel = kelpo::pointsWithinLevel(55, 2, kNeeds);
    EXPECT_EQ(kelpo::pointsLabelText(2, inLevel, kelpo::needForLevel(kNeeds, 2)), "5/120pt");
    // A bonus large enough for two levels: the re-check after the upgrade opens it again.
    const kelpo::PointsOutcome recheck = kelpo::pointsAfterGain({0, 200, 2, 120, kNeeds}, 0);
    // 200 - 50 = 150 points within level 2 exceed its need of 120, so a level-up follows even with
    // no gain.
    EXPECT_TRUE(recheck.levelUp);
    EXPECT_EQ(recheck.total, 200);
}

TEST(PlayLevelPoints, NothingCountsWhileALevelUpIsPendingAndNothingShowsAtLevelNine) {
    // The leading 1 marks a pending level-up. The gain is dropped, not saved for later: 49 + 10
    // would have passed the need of 50, yet the total stays at 49.
    const kelpo::PointsOutcome locked = kelpo::pointsAfterGain({1, 49, 1, 50, kNeeds}, 10);
    EXPECT_FALSE(locked.counted);
    EXPECT_EQ(locked.total, 49);
    EXPECT_FALSE(locked.levelUp);
    EXPECT_FALSE(locked.shown);
    // The need at level 9 is 0, which any positive number of points would meet, so the level-up
    // test has to be skipped there.
    const kelpo::PointsOutcome top = kelpo::pointsAfterGain({0, 5000, 9, 0, kNeeds}, 999);
    EXPECT_TRUE(top.counted);
    EXPECT_EQ(top.total, 5999);  // still stored, never shown or tested
    EXPECT_FALSE(top.levelUp);
    EXPECT_FALSE(top.shown);
    // Level 8 is the last that can be completed: 3759 - 2760 + 1 = 1000.
    const kelpo::PointsOutcome eight = kelpo::pointsAfterGain({0, 3759, 8, 1000, kNeeds}, 1);
    EXPECT_TRUE(eight.levelUp);
}

// Signed overflow is undefined in C++, so results are held at the int limits instead of wrapping.
TEST(PlayLevelPoints, StoredValuesAtTheIntLimitsDoNotOverflow) {
    EXPECT_EQ(kelpo::addPoints(INT_MAX - 5, 999), INT_MAX);
    EXPECT_EQ(kelpo::addPoints(INT_MIN + 5, -999), INT_MIN);
    EXPECT_EQ(kelpo::addPoints(40, 2), 42);
    EXPECT_EQ(kelpo::pointsWithinLevel(INT_MIN, 9, kNeeds), INT_MIN);
    const LevelNeedTable huge = {INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX};
    // Eight needs of INT_MAX add up to 17179869176, so the sum has to be built in a wider type
    // before the result is limited.
    EXPECT_EQ(kelpo::pointsWithinLevel(0, 9, huge), INT_MIN);
    EXPECT_EQ(kelpo::mainLevelOf(INT_MAX, INT_MAX), INT_MAX);
    // The main level is the sum of both levels less one, so two starting levels of 1 give main
    // level 1. The rows around this one hold that formula at the int limits.
    EXPECT_EQ(kelpo::mainLevelOf(3, 4), 6);
    EXPECT_EQ(kelpo::mainLevelOf(INT_MIN, 0), INT_MIN);
}

// The table must not be read outside its eight entries. Level 12 subtracts the same 3760 as level
// 9, leaving 240, while levels 0 and -3 subtract nothing.
TEST(PlayLevelPoints, LevelsOutsideTheTableNeedNothingAndSubtractAtMostEveryEntry) {
    struct {
        int level, need, inLevel;  // for a total of 4000
    } cases[] = {{1, 50, 4000}, {8, 1000, 1240}, {9, 0, 240}, {12, 0, 240}, {0, 0, 4000}, {-3, 0, 4000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(kelpo::needForLevel(kNeeds, c.level), c.need);
        EXPECT_EQ(kelpo::pointsWithinLevel(4000, c.level, kNeeds), c.inLevel);
    }
}

// From level 9 on the text is empty and the mark takes its place. Negative points are shown as
// they are, unlike in the gauge, which holds them at 0.
TEST(PlayLevelDisplay, LabelAndLevelMaxMark) {
    struct {
        int level, points, need;
        const char* text;
        bool levelMax;
    } cases[] = {{1, 0, 50, "0/50pt", false},      {8, 999, 1000, "999/1000pt", false},
                 {9, 12, 0, "", true},             {10, 12, 0, "", true},
                 {3, -20, 230, "-20/230pt", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(kelpo::pointsLabelText(c.level, c.points, c.need), c.text);
        EXPECT_EQ(kelpo::showsLevelMax(c.level), c.levelMax);
    }
}

// The width is 270 x points / need, held between 0 and 270: 25 of 50 gives 135. At level 9, or
// with a need of 0, the bar is full. The digits pop only below level 9, with a need, and while the
// points do not exceed it.
TEST(PlayLevelDisplay, GaugeWidthFollowsThePointsOfTheLevel) {
    const kelpo::GaugeFrame frame{20.0f, 270.0f, 12.0f};  // a 640-wide window: 270 x 12
    struct {
        int level, points, need;
        float width;
        bool noNeed, pop;
    } cases[] = {
        {1, 0, 50, 0, false, true},     {1, 25, 50, 135, false, true},
        {1, 50, 50, 270, false, true},  {1, 51, 50, 270, false, false},
        {4, 1, 380, 270.0f / 380.0f, false, true},
        {2, 0, 0, 270, true, false},    {2, 5, 0, 270, false, false},
        {9, 10, 0, 270, false, false},  {9, 0, 1000, 270, false, false},
        {3, -40, 230, 0, false, true},  // points below the level's start: empty, not mirrored
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.points << "/" << c.need);
        const kelpo::GaugeBar bar = kelpo::gaugeBar(c.level, c.points, c.need, frame);
        EXPECT_FLOAT_EQ(bar.width, c.width);
        // The centre moves with the width so that the left edge stays at 20: a bar of 135 is
        // centred at 87.5.
        EXPECT_FLOAT_EQ(bar.centreX, 20.0f + c.width / 2.0f);
        EXPECT_FLOAT_EQ(bar.scaleX, c.width / 270.0f);
        EXPECT_FLOAT_EQ(bar.scaleY, 1.0f);
        EXPECT_EQ(bar.noNeedPicture, c.noNeed);
        EXPECT_EQ(bar.popDigits, c.pop);
    }
}

// Levels are held within 0..99 before they are split. Otherwise 100 would give 10 as its tens,
// which is not a single digit.
TEST(PlayLevelDisplay, MainLevelDigitsAndPercentLabel) {
    struct {
        int level, tens, units;
    } digits[] = {{1, 0, 1}, {9, 0, 9}, {10, 1, 0}, {99, 9, 9}, {100, 9, 9}, {-1, 0, 0}};
    for (const auto& d : digits) {
        SCOPED_TRACE(d.level);
        EXPECT_EQ(kelpo::mainLevelDigits(d.level).tens, d.tens);
        EXPECT_EQ(kelpo::mainLevelDigits(d.level).units, d.units);
    }
    EXPECT_EQ(kelpo::percentLabelText(100), "100%");
    EXPECT_EQ(kelpo::percentLabelText(3), "3%");
    EXPECT_EQ(kelpo::percentLabelText(0), "0%");
}

}  // namespace
