// Entrance and idle loop of a creature: the entrance point and squash, wobble and swing with and
// without card, the closed nine-leg path with its two speeds and pauses.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "fixed_random.h"
#include "game/play/rules/creature_motion.h"

namespace {

using testsupport::FixedRandom;

const kelpo::CreatureLayout kTall = kelpo::creatureLayoutFor(640, 1136, 0);  // size 215.04
// 1.0752, so one two-hundredth of the creature's size is also 1.0752 points, the smallest height
// offset in the entrance cases.
constexpr float kScale = 215.04f / 200.0f;

// The start lies one full size beyond the window, 640 + 215.04 = 855.04, whatever the birth x. The
// height offset is (n mod 100 + 1) / 200 of a size: 99 gives 100/200, or 107.52 points above 600
// for an even second number and below it for an odd one.
TEST(PlayCreatureEntrance, StartsBeyondTheRightEdgeWithinHalfASizeOfTheBirthHeight) {
    struct {
        std::uint32_t c, sign;
        float y;
    } cases[] = {
        {0, 0, 601.0752f},     // c = 1/200
        {0, 1, 598.9248f},     // odd: below
        {99, 0, 707.52f},      // c = 100/200
        {99, 3, 492.48f},
        {100, 0, 601.0752f},   // the remainder wraps
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.c << " " << c.sign);
        FixedRandom r({c.c, c.sign});
        const kelpo::Entrance e = kelpo::entranceFor(kTall, {400, 600}, kScale, r.source());
        EXPECT_NEAR(e.start.x, 855.04f, 1e-3f);
        EXPECT_NEAR(e.start.y, c.y, 1e-3f);
    }
    FixedRandom r({0, 0});
    // A scale of 2 shows that the squash is relative: 0.86 and 1.14 of the scale, swapped between
    // the axes at each step. The sixth step returns to the plain scale, so the creature does not
    // stay distorted.
    const kelpo::Entrance e = kelpo::entranceFor(kTall, {400, 600}, 2.0f, r.source());
    const float expected[6][2] = {{1.72f, 2.28f}, {2.28f, 1.72f}, {1.72f, 2.28f},
                                  {2.28f, 1.72f}, {1.72f, 2.28f}, {2.0f, 2.0f}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(e.squash[i].scaleX, expected[i][0]) << i;
        EXPECT_FLOAT_EQ(e.squash[i].scaleY, expected[i][1]) << i;
        EXPECT_FLOAT_EQ(e.squash[i].seconds, 0.2f) << i;
    }
}

// Numbers for a path that climbs one point right and one point up per leg: pick 0, sign even.
std::vector<std::uint32_t> stairPath() { return std::vector<std::uint32_t>(32, 0u); }

TEST(PlayCreatureIdle, WithoutCardItWobblesFastSwingsUpToFiveDegreesAndJumpsSlowly) {
    // The order of the numbers is part of what is tested: one for the swing, 32 for the path
    // (eight new points, two axes, offset and sign each), then nine pauses. Moving a draw inside
    // idleLoopFor would shift all the values after it.
    std::vector<std::uint32_t> values = {11};  // swing: 11 mod 6 = 5 degrees
    for (std::uint32_t v : stairPath()) values.push_back(v);
    const std::uint32_t pauses[9] = {0, 49, 50, 7, 0xFFFFFFFFu, 1, 2, 3, 99};
    for (std::uint32_t p : pauses) values.push_back(p);
    FixedRandom r(values);
    // A card of -1 stands for no card and selects the jumping loop.
    const kelpo::IdleLoop loop = kelpo::idleLoopFor(kTall, {400, 600}, 2.0f, -1, r.source());
    EXPECT_EQ(r.drawn(), values.size());
    EXPECT_FALSE(loop.floating);
    EXPECT_FLOAT_EQ(loop.wobble[0].scaleX, 2.0f);
    EXPECT_FLOAT_EQ(loop.wobble[0].scaleY, 2.2f);
    EXPECT_FLOAT_EQ(loop.wobble[1].scaleX, 2.2f);
    EXPECT_FLOAT_EQ(loop.wobble[1].scaleY, 2.0f);
    EXPECT_FLOAT_EQ(loop.wobble[0].seconds, 0.3f);
    EXPECT_FLOAT_EQ(loop.swingDegrees, 5.0f);
    EXPECT_FLOAT_EQ(loop.swingSeconds, 0.8f);
    // Point 0 is the start itself and the other eight are drawn from the point before. Exact
    // comparison works because steps are cut to whole numbers.
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(loop.point[k].x, 400.0f + k) << k;
        EXPECT_EQ(loop.point[k].y, 600.0f + k) << k;
    }
    // Speed 0.25 x 215.04 = 53.76 points a second; the last leg closes the path (8 diagonal steps).
    for (int k = 0; k < 8; ++k) EXPECT_NEAR(loop.legSeconds[k], 0.0263066f, 1e-6f) << k;
    // The ninth leg leads from (408, 608) back to (400, 600): 11.3137 points at 53.76 a second.
    // Without it a repeated loop would jump to its start.
    EXPECT_NEAR(loop.legSeconds[8], 0.210453f, 1e-5f);
    // (n mod 50 + 20) / 10: 4294967295 mod 50 = 45.
    const float expectedPauses[9] = {2.0f, 6.9f, 2.0f, 2.7f, 6.5f, 2.1f, 2.2f, 2.3f, 6.9f};
    for (int k = 0; k < 9; ++k) EXPECT_FLOAT_EQ(loop.pauseSeconds[k], expectedPauses[k]) << k;
}

// With a card one more number comes first, for the wobble: half a period is 1.4 + 0.2 x (n & 3)
// seconds. The swing is n mod 6 + 5 degrees and takes a fifth of a second per degree, so 8 degrees
// last 1.6 seconds.
TEST(PlayCreatureIdle, WithACardItWobblesSlowlySwingsFiveToTenDegreesAndFloats) {
    struct {
        std::uint32_t period, swing;
        float half, degrees, swingSeconds;
    } cases[] = {
        {0, 0, 1.4f, 5, 1.0f}, {1, 5, 1.6f, 10, 2.0f}, {2, 6, 1.8f, 5, 1.0f},
        {7, 0xFFFFFFFFu, 2.0f, 8, 1.6f},  // 7 & 3 = 3; 4294967295 mod 6 = 3
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.period);
        std::vector<std::uint32_t> values = {c.period, c.swing};
        for (std::uint32_t v : stairPath()) values.push_back(v);
        for (std::uint32_t p : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 0xFFFFFFFFu}) values.push_back(p);
        FixedRandom r(values);
        const kelpo::IdleLoop loop = kelpo::idleLoopFor(kTall, {400, 600}, 1.0f, 3, r.source());
        // 43 numbers, one more than without a card; a count that differs means the two branches no
        // longer draw in the expected order.
        EXPECT_EQ(r.drawn(), values.size());
        EXPECT_TRUE(loop.floating);
        EXPECT_FLOAT_EQ(loop.wobble[0].scaleX, 0.98f);
        EXPECT_FLOAT_EQ(loop.wobble[0].scaleY, 1.02f);
        EXPECT_FLOAT_EQ(loop.wobble[1].scaleX, 1.02f);
        EXPECT_FLOAT_EQ(loop.wobble[1].scaleY, 0.98f);
        EXPECT_FLOAT_EQ(loop.wobble[0].seconds, c.half);
        EXPECT_FLOAT_EQ(loop.wobble[1].seconds, c.half);
        EXPECT_FLOAT_EQ(loop.swingDegrees, c.degrees);
        EXPECT_FLOAT_EQ(loop.swingSeconds, c.swingSeconds);
        // Speed 215.04 / 6 = 35.84 points a second.
        EXPECT_NEAR(loop.legSeconds[0], 0.0394593f, 1e-6f);
        // ((n & 3) + 2) / 10.
        const float expectedPauses[9] = {0.2f, 0.3f, 0.4f, 0.5f, 0.2f, 0.3f, 0.4f, 0.5f, 0.5f};
        for (int k = 0; k < 9; ++k) EXPECT_FLOAT_EQ(loop.pauseSeconds[k], expectedPauses[k]) << k;
    }
}

// Checks limits instead of exact values over 500 paths from a fixed seed, starting from all
// sixteen base points in turn. Each third creature has a card, so both kinds of loop are covered.
TEST(PlayCreatureIdle, PathsStayInTheSwimmingAreaWithLegsOfAtMostOneSize) {
    std::mt19937 gen(7u);
    const kelpo::RandomSource source = [&gen] { return static_cast<std::uint32_t>(gen()); };
    const float size = kTall.size;
    for (int creature = 0; creature < 500; ++creature) {
        const eng::Vec2 start = kTall.basePoint[creature % 16];
        const kelpo::IdleLoop loop =
            kelpo::idleLoopFor(kTall, start, 1.0f, creature % 3 == 0 ? 1 : -1, source);
        // Starts at 1 because the base point itself may lie outside the limits: the right column
        // is at 550.4, beyond 532.48, and the top row at 847.15, above 838.968.
        for (int k = 1; k < 9; ++k) {
            SCOPED_TRACE(testing::Message() << creature << " " << k);
            // The extra point allows for the cut to a whole number: 400.5 - 215 = 185.5 becomes
            // 185, a step of 215.5, which is longer than the size of 215.04.
            ASSERT_LE(std::fabs(loop.point[k].x - loop.point[k - 1].x), size + 1.0f);
            ASSERT_LE(std::fabs(loop.point[k].y - loop.point[k - 1].y), size + 1.0f);
            ASSERT_GE(loop.point[k].x, 0.5f * size - 1e-3f);
            ASSERT_LE(loop.point[k].x, 640.0f - 0.5f * size + 1e-3f);
            ASSERT_GE(loop.point[k].y, 233.5f + 0.4f * size - 1e-3f);
            ASSERT_LE(loop.point[k].y, 1011.0f - 0.8f * size + 1e-3f);
        }
    }
}

// Speed is a share of the size, so here it is 0 and distance divided by speed would give infinity
// or NaN; the legs must take no time instead. The 42 numbers are what a loop without card uses.
TEST(PlayCreatureIdle, ACreatureWithoutSizeGetsLegsOfNoTime) {
    const kelpo::CreatureLayout empty = kelpo::creatureLayoutFor(0, 0, 0);
    FixedRandom r(std::vector<std::uint32_t>(42, 3u));
    const kelpo::IdleLoop loop = kelpo::idleLoopFor(empty, {0, 0}, 0.0f, -1, r.source());
    for (float s : loop.legSeconds) EXPECT_EQ(s, 0.0f);
}

// The offsets are shares of the size, -0.14 across and 0.34 up, so the arrow keeps its place on
// larger windows.
TEST(PlayCreatureArrow, SitsLeftOfAndAboveItsCreature) {
    const eng::Vec2 o = kelpo::arrowOffset(215.04f);
    EXPECT_NEAR(o.x, -30.1056f, 1e-4f);
    EXPECT_NEAR(o.y, 73.1136f, 1e-4f);
}

}  // namespace
