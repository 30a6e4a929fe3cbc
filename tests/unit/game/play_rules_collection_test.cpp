// The collected count and the completion percentage.
#include <gtest/gtest.h>

#include "game/data/collection.h"

namespace {

// The result is truncated, not rounded: 30 of 31 is 96.77 and gives 96, so 100 needs all 31.
// Counts outside 0 to 31 are clamped, and 2000000000 x 100 would not fit 32 bits.
TEST(PlayCollection, CompletionPercentIsTheTruncatedShareOfThirtyOne) {
    struct {
        int collected, percent;
    } cases[] = {{0, 0},   {1, 3},   {2, 6},   {10, 32}, {15, 48},  {16, 51},  {22, 70},
                 {30, 96}, {31, 100}, {-4, 0}, {32, 100}, {2000000000, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.collected);
        EXPECT_EQ(kelpo::completionPercent(c.collected), c.percent);
    }
}

TEST(PlayCollection, OnlyFlagsOfOneCountAndNoneBeforeTheTutorialIsComplete) {
    kelpo::CaughtFlags f{};
    f[0] = 1;
    f[5] = 1;
    f[30] = 1;
    f[7] = 2;   // not a caught flag
    f[8] = -1;
    EXPECT_EQ(kelpo::caughtCount(f), 3);
    // The second argument only switches the count on: the same flags give 3 with 1 and 0 with 0.
    EXPECT_EQ(kelpo::collectedAtSetup(f, 1), 3);
    EXPECT_EQ(kelpo::collectedAtSetup(f, 0), 0);
}

}  // namespace
