// The aquarium layout for real window sizes, and the births and path points it keeps inside.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "fixed_random.h"
#include "game/play/rules/aspect_class.h"
#include "game/play/rules/creature_layout.h"

namespace {

using testsupport::FixedRandom;

// y grows upwards, so top is the larger of the two swimming limits and rows runs from the highest
// row down.
struct LayoutCase {
    float w, h;
    int aspectClass;
    float launcherSize, launcherCentreY, top, bottom, size;
    float columns[4], rows[4];
    float footerY, footerScaleX, footerScaleY;
};

// The columns of figures depend on each other: bottom is the launcher's centre plus half its size
// (171 + 62.5 = 233.5), top is the window height less one launcher size (1136 - 125 = 1011), and
// rows lie as far apart as columns (153.6 at width 640). A change to the launcher therefore moves
// the swimming area too.
const LayoutCase kLayouts[] = {
    {640, 1136, 0, 125, 171, 1011, 233.5f, 215.04f,
     {89.6f, 243.2f, 396.8f, 550.4f}, {847.15f, 693.55f, 539.95f, 386.35f}, 58, 1, 1},
    {640, 960, 2, 125, 171, 835, 233.5f, 215.04f,
     {89.6f, 243.2f, 396.8f, 550.4f}, {759.15f, 605.55f, 451.95f, 298.35f}, 58, 1, 1},
    {768, 1024, 1, 150, 132, 874, 207, 221.611f,
     {128.295f, 298.765f, 469.235f, 639.705f}, {794.765f, 624.295f, 453.825f, 283.355f}, 30, 1.2f,
     60.0f / 116.0f},
    {1080, 1920, 0, 210.9375f, 288.5625f, 1709.0625f, 394.03125f, 362.88f,
     {151.2f, 410.4f, 669.6f, 928.8f}, {1431.0656f, 1171.8656f, 912.6656f, 653.4656f}, 97.875f,
     1.6875f, 1.6875f},
};

TEST(PlayCreatureLayout, BasePointsSwimmingAreaAndFooterForRealWindows) {
    for (const auto& c : kLayouts) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        // An ASSERT, because a layout worked out for the wrong class would fail nearly all the
        // checks below and hide the cause.
        ASSERT_EQ(kelpo::aspectClassOf(c.w, c.h), c.aspectClass);
        const kelpo::CreatureLayout l = kelpo::creatureLayoutFor(c.w, c.h, c.aspectClass);
        // Wide enough for table values rounded to three decimals; the footer scales are held to a
        // tighter limit.
        constexpr float tol = 2e-3f;
        EXPECT_NEAR(l.launcherSize, c.launcherSize, tol);
        EXPECT_NEAR(l.launcherCentreY, c.launcherCentreY, tol);
        EXPECT_NEAR(l.swimTop, c.top, tol);
        EXPECT_NEAR(l.swimBottom, c.bottom, tol);
        EXPECT_NEAR(l.size, c.size, tol);
        // Slots run along a row before going down: slot 6 is column 2, row 1, which is (396.8,
        // 693.55) in the first window.
        for (int slot = 0; slot < 16; ++slot) {
            SCOPED_TRACE(slot);
            EXPECT_NEAR(l.basePoint[slot].x, c.columns[slot % 4], tol);
            EXPECT_NEAR(l.basePoint[slot].y, c.rows[slot / 4], tol);
        }
        EXPECT_NEAR(l.footer.position.x, c.w / 2, tol);
        EXPECT_NEAR(l.footer.position.y, c.footerY, tol);
        EXPECT_NEAR(l.footer.scaleX, c.footerScaleX, 1e-5f);
        EXPECT_NEAR(l.footer.scaleY, c.footerScaleY, 1e-5f);
    }
}

// Shared by the birth and path tests below. Its swimming area runs from y 233.5 to 1011, the
// figures their limits are built from.
const kelpo::CreatureLayout kTall = kelpo::creatureLayoutFor(640, 1136, 0);

// At 640 x 1136 births move by 1..90 points (truncate(0.42 x 215.04)) and stay within
// x 107.52..532.48 and y 341.02..903.48.
TEST(PlayCreatureLayout, BirthsMoveOneToNinetyPointsAndStayInside) {
    // The first number gives the offset, its remainder by 90 plus 1, and the second the direction.
    // The sum is cut to a whole number before the limits apply: 396.8 + 1 = 397.8 becomes 397,
    // while a limited value keeps its fraction, as in 532.48.
    struct {
        float base;
        std::uint32_t pick, sign;
        float x, y;
    } cases[] = {
        {396.8f, 0, 0, 397, 397},           // offset 1, plus
        {396.8f, 0, 1, 395, 395},           // odd: minus
        {396.8f, 89, 0, 486, 486},          // the largest offset
        {396.8f, 90, 0, 397, 397},          // the remainder wraps
        {396.8f, 0xFFFFFFFFu, 3, 320, 341.02f},  // 4294967295 mod 90 = 75: minus 76
        {89.6f, 89, 1, 107.52f, 341.02f},   // 89 - 90: held half a creature inside
        {550.4f, 0, 0, 532.48f, 551},       // the right column lies beyond the birth edge
        {847.15f, 89, 0, 532.48f, 903.48f},  // above the highest birth y
        {847.15f, 50, 0, 532.48f, 898},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.base << " " << c.pick << " " << c.sign);
        // Each axis takes its own pair of numbers, so x and y get separate sources with equal
        // contents.
        FixedRandom rx({c.pick, c.sign}), ry({c.pick, c.sign});
        EXPECT_NEAR(kelpo::birthX(kTall, c.base, rx.source()), c.x, 1e-3f);
        EXPECT_NEAR(kelpo::birthY(kTall, c.base, ry.source()), c.y, 1e-3f);
        // Two numbers are used even when the result is held at an edge, so later draws from the
        // same source do not shift.
        EXPECT_EQ(rx.drawn(), 2u);
    }
}

// The lowest birth is 233.5 + 107.52 = 341.02, above the whole bottom row of this window. Slot 12
// is the first slot of that row.
TEST(PlayCreatureLayout, TheBottomRowOfAThreeTwoScreenIsLiftedToTheLowestBirth) {
    const kelpo::CreatureLayout l = kelpo::creatureLayoutFor(640, 960, 2);
    // Base y 298.35: 298 + 43 = 341 is still below 341.02, 298 + 44 is not.
    struct {
        std::uint32_t pick, sign;
        float y;
    } cases[] = {{0, 0, 341.02f}, {42, 0, 341.02f}, {43, 0, 342}, {89, 1, 341.02f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pick);
        FixedRandom r({c.pick, c.sign});
        EXPECT_NEAR(kelpo::birthY(l, l.basePoint[12].y, r.source()), c.y, 1e-3f);
    }
}

// Path points may go lower than births, 0.4 of a size above the bottom instead of 0.5, but must
// stay 0.8 below the top. As with births the cut comes first: 120 - 11 = 109 stands, 120 - 21 = 99
// is raised to 107.52.
TEST(PlayCreatureLayout, PathPointsMoveUpToOneSizeAndKeepTheirOwnMargins) {
    // k = 1: offsets 1..215; y between 233.5 + 86.016 and 1011 - 172.032.
    struct {
        float from;
        std::uint32_t pick, sign;
        float x, y;
    } cases[] = {
        {400, 0, 0, 401, 401},
        {400, 214, 1, 185, 319.516f},
        {400, 215, 0, 401, 401},
        {400, 0xFFFFFFFFu, 0, 416, 416},  // 4294967295 mod 215 = 15
        {800, 100, 0, 532.48f, 838.968f},
        {120, 20, 1, 107.52f, 319.516f},
        {120, 10, 1, 109, 319.516f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " " << c.pick << " " << c.sign);
        FixedRandom rx({c.pick, c.sign}), ry({c.pick, c.sign});
        EXPECT_NEAR(kelpo::pathStepX(kTall, c.from, 1.0f, rx.source()), c.x, 1e-3f);
        EXPECT_NEAR(kelpo::pathStepY(kTall, c.from, 1.0f, ry.source()), c.y, 1e-3f);
    }
}

// A size of 0 gives an offset range of 0, and a remainder by 0 is undefined. Only a finite result
// is required for such a window, not a particular point.
TEST(PlayCreatureLayout, AWindowWithoutSizeOrAPositionThatIsNotANumberStillGivesAPoint) {
    const kelpo::CreatureLayout empty = kelpo::creatureLayoutFor(0, 0, 0);
    FixedRandom r({7, 0, 7, 0});
    EXPECT_TRUE(std::isfinite(kelpo::birthX(empty, 0, r.source())));
    EXPECT_TRUE(std::isfinite(kelpo::pathStepY(empty, 0, 1.0f, r.source())));
    FixedRandom n({7, 0});
    // NaN compares false with everything and can slip through a plain clamp; here it must end at
    // the left birth edge.
    EXPECT_NEAR(kelpo::birthX(kTall, std::nanf(""), n.source()), 107.52f, 1e-3f);
}

}  // namespace
