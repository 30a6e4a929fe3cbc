// FrameClock: real time into whole ticks of the loop's fixed step.
#include <gtest/gtest.h>

#include "engine/math/FrameClock.h"

namespace {

using eng::FrameClock;

constexpr double kStep = 1.0 / 60.0;

TEST(FrameClock, OneTickPerStepOfRealTime) {
    FrameClock clock(kStep, 4);
    int ticks = 0;
    // Two seconds of frames at 120 Hz, and a timer that wakes a hair early.
    for (int i = 0; i < 240; ++i) ticks += clock.advance(kStep / 2 - 1e-7);
    EXPECT_NEAR(ticks, 120, 1);
    FrameClock early(kStep, 4);
    EXPECT_EQ(early.advance(kStep - 1e-7), 1);
}

TEST(FrameClock, AStallRunsAFewTicksAndDropsTheRest) {
    FrameClock clock(kStep, 4);
    EXPECT_EQ(clock.advance(2.0), 4);
    // The dropped time does not come back in later frames.
    EXPECT_EQ(clock.advance(kStep), 1);
    EXPECT_EQ(clock.advance(0), 0);
}

TEST(FrameClock, ResetForgetsGatheredTime) {
    FrameClock clock(kStep, 4);
    EXPECT_EQ(clock.advance(kStep * 0.9), 0);
    EXPECT_NEAR(clock.untilNextTick(), kStep * 0.1, 1e-9);
    clock.reset();
    EXPECT_EQ(clock.advance(kStep * 0.9), 0);
    EXPECT_EQ(clock.advance(-1), 0);  // a clock that went back adds nothing
}

}  // namespace
