// The tutorial's rules: its creatures' fixed birth points and its sprites' places.
#include <gtest/gtest.h>

#include "game/play/rules/tutorial_steps.h"

using namespace kelpo;

// Step 1 puts every slot at the window's centre, (640 / 2, 1136 / 2). Step 2 spreads them over a
// quarter, half and three quarters of the width: 160, 320, 480, with slot 0 sharing slot 3's
// place. Other steps give no fixed point.
TEST(TutorialSteps, BirthPointsByStepAndSlot) {
    struct Case { int step, slot; bool fixed; float x, y; };
    const Case cases[] = {
        {1, 0, true, 320, 568}, {1, 5, true, 320, 568},
        {2, 1, true, 160, 568}, {2, 2, true, 320, 568}, {2, 3, true, 480, 568}, {2, 0, true, 480, 568},
        {0, 0, false, 0, 0}, {3, 1, false, 0, 0}, {4, 2, false, 0, 0},
    };
    for (const Case& c : cases) {
        const auto at = tutorialBirthPoint(c.step, c.slot, 640, 1136);
        ASSERT_EQ(at.has_value(), c.fixed) << c.step << "/" << c.slot;
        if (at) {
            EXPECT_FLOAT_EQ(at->x, c.x);
            EXPECT_FLOAT_EQ(at->y, c.y);
        }
    }
}

// Offsets shrink with the width, but the launcher base is added unscaled: 65002 sits at exactly
// 100.
TEST(TutorialSteps, SpritesSitOnTheLauncherBaseScaledByTheWidth) {
    struct Case { int tag; float x, y; };
    // W = 320 (u = 0.5), launcher base at 100.
    const Case cases[] = {
        {65001, 160, 100 + 14.58f}, {65002, 152.32f, 100}, {65003, 147.2f, 100 + 15.984f},
        {65005, 208, 100 + 22.484f}, {65006, 160, 100 + 32.58f}, {65000, 35.67f, 100 + 15.4f},
    };
    // The lists are matched by index, so a length mismatch must stop the test before the loop
    // reads past the end of cases.
    ASSERT_EQ(std::size(cases), kTutorialSprites.size());
    for (std::size_t i = 0; i < kTutorialSprites.size(); ++i) {
        const TutorialSprite& s = kTutorialSprites[i];
        EXPECT_EQ(s.tag, cases[i].tag);
        const eng::Vec2 at = tutorialSpriteCentre(s, 320, 100);
        EXPECT_NEAR(at.x, cases[i].x, 1e-3) << s.tag;
        EXPECT_NEAR(at.y, cases[i].y, 1e-3) << s.tag;
    }
}
