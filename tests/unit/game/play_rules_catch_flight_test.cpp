// The flight of a caught creature: its time from any height, its target and its stretch.
#include <gtest/gtest.h>

#include <cmath>

#include "game/play/rules/catch_flight.h"

namespace {

TEST(PlayCatchFlight, TakesUpToOnePointThreeSecondsFromTheBottom) {
    struct {
        float h, y, seconds;
    } cases[] = {
        {1136, 0, 1.3f},    {1136, 568, 0.65f}, {1136, 1011, 0.1430458f}, {1136, 1136, 0},
        {1136, 1200, 0},    // above the top: leaves at once
        {960, 240, 0.975f}, {0, 100, 0},        // a window without height
        {1136, std::nanf(""), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.h << " " << c.y);
        const kelpo::CatchFlight f = kelpo::catchFlightFrom({300, c.y}, c.h, 215.04f, 1.0752f);
        EXPECT_NEAR(f.seconds, c.seconds, 1e-5f);
        EXPECT_FLOAT_EQ(f.target.x, 300.0f);
        EXPECT_FLOAT_EQ(f.target.y, c.h + 215.04f);
    }
}

TEST(PlayCatchFlight, TurnsAQuarterAndStretchesTwice) {
    const kelpo::CatchFlight f = kelpo::catchFlightFrom({0, 0}, 1136, 200, 2.0f);
    EXPECT_FLOAT_EQ(f.rotateDegrees, 90.0f);
    EXPECT_FLOAT_EQ(f.rotateSeconds, 0.2f);
    EXPECT_FLOAT_EQ(f.stretch[0].scaleX, 1.6f);
    EXPECT_FLOAT_EQ(f.stretch[0].scaleY, 2.4f);
    EXPECT_FLOAT_EQ(f.stretch[1].scaleX, 2.6f);
    EXPECT_FLOAT_EQ(f.stretch[1].scaleY, 1.6f);
    EXPECT_FLOAT_EQ(f.stretch[1].seconds, 0.2f);
}

}  // namespace
