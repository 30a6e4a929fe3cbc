// Scenery: the city strips' scrolling and wrapping, the animation frame lists, the eye timer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "fixed_random.h"
#include "game/play/rules/scenery.h"

namespace {

using testsupport::FixedRandom;

// Checks the background of the play screen: two strips with their mirrors that scroll to the
// right, the frame lists of the eye, bird and arrow animations, and the timer that picks between
// them. The strips hold centre positions that each call moves by 20 points a second, so two of
// them one window apart must always cover the view. The timer draws random numbers for an action
// and, for the eyes, a type per button; the type then selects animation names from the frame
// lists.
TEST(PlayScenery, StripsMoveRightAtTwentyPointsASecondBesideTheirMirrors) {
    kelpo::BackgroundStrips s = kelpo::initialStrips(640);
    EXPECT_EQ(s.a, 320.0f);
    EXPECT_EQ(s.b, -320.0f);
    for (int i = 0; i < 60; ++i) kelpo::moveBackgroundStrips(s, 640, 1.0f / 60.0f);
    EXPECT_NEAR(s.a, 340.0f, 1e-3f);
    EXPECT_NEAR(s.b, -300.0f, 1e-3f);
    EXPECT_NEAR(s.c, 340.0f, 1e-3f);
    EXPECT_NEAR(s.d, -300.0f, 1e-3f);
}

// The step is 20 x 0.1 = 2 points. A strip that wraps does not take the step as well: 960.5 - 2 x
// 640 = -319.5. A mirror right of its strip is set from the strip's new position, 102 + 640 = 742,
// unless it is itself past 960 and wraps.
TEST(PlayScenery, StripsWrapOnlyOncePastOneAndAHalfWindows) {
    struct {
        float a, b;
        float afterA, afterB;
    } cases[] = {
        {960.0f, 320.0f, 962.0f, 322.0f},      // exactly 1.5 W: still moves
        {960.5f, 320.5f, -319.5f, 320.5f},     // past it: back by 2 W, the mirror on its right
        {-319.5f, 961.0f, -317.5f, -319.0f},   // a mirror past 1.5 W wraps on its own
        {100.0f, 900.0f, 102.0f, 742.0f},      // a mirror right of its strip goes one window right
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b);
        // The second pair gets the same values as the first, because both must follow the same
        // rule.
        kelpo::BackgroundStrips s{c.a, c.b, c.a, c.b};
        kelpo::moveBackgroundStrips(s, 640, 0.1f);
        EXPECT_NEAR(s.a, c.afterA, 1e-3f);
        EXPECT_NEAR(s.b, c.afterB, 1e-3f);
        EXPECT_NEAR(s.c, c.afterA, 1e-3f);
        EXPECT_NEAR(s.d, c.afterB, 1e-3f);
    }
}

TEST(PlayScenery, StripsFormAnEndlessBandOverAnHour) {
    kelpo::BackgroundStrips s = kelpo::initialStrips(640);
    // An hour at 60 frames a second moves the strips 72000 points, dozens of wraps, so rounding
    // errors that add up would open a visible gap.
    for (int i = 0; i < 60 * 60 * 60; ++i) {
        kelpo::moveBackgroundStrips(s, 640, 1.0f / 60.0f);
        // In the frame a mirror wraps by itself it lags its strip by that frame's step.
        ASSERT_NEAR(std::fabs(s.a - s.b), 640.0f, 20.0f / 60.0f + 1e-2f) << i;
        // The range runs from just after a wrap to the wrap limit itself, half a point wider for
        // rounding.
        ASSERT_GE(s.a, -320.5f) << i;
        ASSERT_LE(s.a, 960.5f) << i;
        // Together the pair covers the window.
        ASSERT_LE(std::fmin(s.a, s.b) - 320.0f, 0.5f) << i;
        ASSERT_GE(std::fmax(s.a, s.b) + 320.0f, 639.5f) << i;
    }
}

// Turns frame numbers into picture names, so the lists below stay readable.
std::vector<std::string> eyeFrames(std::vector<int> numbers) {
    std::vector<std::string> names;
    for (int n : numbers) names.push_back("PyMenuEye" + std::to_string(n) + ".png");
    return names;
}

TEST(PlayScenery, EyeAnimationsHaveTheirFramesInOrder) {
    const auto eyes = kelpo::eyeAnimations();
    const std::vector<int> look = {1100, 1101, 1102, 1103, 1104, 1300, 1300, 1300, 1300, 1300,
                                   1300, 1301, 1302, 1303, 1304, 1305, 1306, 1307, 1300, 1300,
                                   1300, 1300, 1300, 1300, 1301, 1302, 1303, 1304, 1305, 1306,
                                   1307, 1300, 1104, 1103, 1102, 1101, 1100};
    // The same as the list before, but with 1301 to 1307 running backwards. Equal lengths matter,
    // because type 1 plays one list on the left eye and the other on the right, and both must end
    // after 37 x 0.1 = 3.7 s.
    const std::vector<int> lookBack = {1100, 1101, 1102, 1103, 1104, 1300, 1300, 1300, 1300, 1300,
                                       1300, 1307, 1306, 1305, 1304, 1303, 1302, 1301, 1300, 1300,
                                       1300, 1300, 1300, 1300, 1307, 1306, 1305, 1304, 1303, 1302,
                                       1301, 1300, 1104, 1103, 1102, 1101, 1100};
    const std::vector<int> blink = {1100, 1101, 1102, 1103, 1104, 1300, 1300, 1300, 1300, 1300,
                                    1300, 1300, 1200, 1201, 1202, 1203, 1200, 1201, 1202, 1203,
                                    1300, 1300, 1300, 1300, 1300, 1300, 1300, 1104, 1103, 1102,
                                    1101, 1100};
    // 5 opening frames, 22 held and 5 closing make 32, as many as the blink it is paired with in
    // type 3; at 0.07 s each both last 2.24 s.
    std::vector<int> open = {1100, 1101, 1102, 1103, 1104};
    for (int i = 0; i < 22; ++i) open.push_back(1000);
    for (int n : {1104, 1103, 1102, 1101, 1100}) open.push_back(n);

    struct {
        const char* name;
        float delay;
        const std::vector<int>& frames;
        std::size_t count;
    } cases[] = {{"MEDA_ANI_02", 0.1f, look, 37},
                 {"MEDA_ANI_12", 0.1f, lookBack, 37},
                 {"MEDA_ANI_04", 0.07f, blink, 32},
                 {"MEDA_ANI_14", 0.07f, open, 32}};
    // The lists are compared by position, so their order in the array is checked along with their
    // contents.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(eyes[i].name, cases[i].name);
        EXPECT_FLOAT_EQ(eyes[i].delayPerFrame, cases[i].delay);
        EXPECT_EQ(eyes[i].frames.size(), cases[i].count);
        EXPECT_EQ(eyes[i].frames, eyeFrames(cases[i].frames));
    }
}

TEST(PlayScenery, BirdAndArrowAnimations) {
    const kelpo::FrameAnimation bird = kelpo::birdAnimation();
    EXPECT_EQ(bird.name, "TWI_ANI_01");
    EXPECT_FLOAT_EQ(bird.delayPerFrame, 0.05f);
    // Stops the test before the indexing below could read past the end of a shorter list.
    ASSERT_EQ(bird.frames.size(), 50u);
    EXPECT_EQ(bird.frames[0], "PyMenuTwitter1100.png");
    EXPECT_EQ(bird.frames[9], "PyMenuTwitter1109.png");
    EXPECT_EQ(bird.frames[10], "PyMenuTwitter1100.png");
    EXPECT_EQ(bird.frames[49], "PyMenuTwitter1109.png");

    const kelpo::FrameAnimation arrow = kelpo::newArrowAnimation();
    EXPECT_EQ(arrow.name, "NEW_ARROW_DSP");
    EXPECT_FLOAT_EQ(arrow.delayPerFrame, 0.1f);
    // Seven rounds of four pictures fill frames 0 to 27; the last four hold the first picture, a
    // pause of 0.4 s before the animation repeats or ends.
    ASSERT_EQ(arrow.frames.size(), 32u);
    EXPECT_EQ(arrow.frames[0], "PyNewArrow1000.png");
    EXPECT_EQ(arrow.frames[3], "PyNewArrow1003.png");
    EXPECT_EQ(arrow.frames[27], "PyNewArrow1003.png");
    for (int i = 28; i < 32; ++i) EXPECT_EQ(arrow.frames[i], "PyNewArrow1000.png") << i;
}

// The first number decides: a remainder of 0 when divided by 5 sends the bird and draws no more.
// Otherwise four further numbers, also mod 5, give one eye type per button, so 0, 6, 13 and
// 4294967295 become 0, 1, 3 and 0. A set tutorial or review value stops everything before the
// first draw.
TEST(PlayScenery, EyeTimerLetsTheBirdFlyOneTimeInFiveOrPicksEachButtonsEyes) {
    struct {
        int tutorial, review;
        std::vector<std::uint32_t> values;
        kelpo::EyeTimerChoice::Action action;
        std::array<int, 4> types;
    } cases[] = {
        {1, 0, {}, kelpo::EyeTimerChoice::Nothing, {0, 0, 0, 0}},
        {0, 1, {}, kelpo::EyeTimerChoice::Nothing, {0, 0, 0, 0}},
        {0, 0, {0}, kelpo::EyeTimerChoice::Bird, {0, 0, 0, 0}},
        {0, 0, {10}, kelpo::EyeTimerChoice::Bird, {0, 0, 0, 0}},
        {0, 0, {1, 0, 6, 13, 0xFFFFFFFFu}, kelpo::EyeTimerChoice::Eyes, {0, 1, 3, 0}},
        {0, 0, {0xFFFFFFFFu}, kelpo::EyeTimerChoice::Bird, {0, 0, 0, 0}},  // unsigned: mod 5 = 0
        {0, 0, {0xFFFFFFFEu, 4, 3, 2, 1}, kelpo::EyeTimerChoice::Eyes, {4, 3, 2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tutorial << c.review << " " << c.values.size());
        FixedRandom r(c.values);
        const kelpo::EyeTimerChoice choice = kelpo::chooseEyeAndBirdAction(c.tutorial, c.review, r.source());
        EXPECT_EQ(choice.action, c.action);
        EXPECT_EQ(choice.eyeType, c.types);
        // Shows that the bird costs one number, the eyes five and doing nothing none.
        EXPECT_EQ(r.drawn(), c.values.size());
    }
}

// Odd types give the two eyes different lists, even types the same one. The single-name lookup
// matches the right eye in each case.
TEST(PlayScenery, EyeActionTypesChooseTheAnimations) {
    struct {
        int type;
        const char *left, *right, *twitter;
    } cases[] = {
        {1, "MEDA_ANI_02", "MEDA_ANI_12", "MEDA_ANI_12"},
        {2, "MEDA_ANI_02", "MEDA_ANI_02", "MEDA_ANI_02"},
        {3, "MEDA_ANI_04", "MEDA_ANI_14", "MEDA_ANI_14"},
        {4, "MEDA_ANI_04", "MEDA_ANI_04", "MEDA_ANI_04"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_STREQ(kelpo::eyeAnimationsFor(c.type).left, c.left);
        EXPECT_STREQ(kelpo::eyeAnimationsFor(c.type).right, c.right);
        EXPECT_STREQ(kelpo::twitterEyeAnimationFor(c.type), c.twitter);
    }
    // Type 0 is a regular outcome of the timer, so callers must expect a null name and leave those
    // eyes alone.
    for (int type : {0, 5, -1}) {
        EXPECT_EQ(kelpo::eyeAnimationsFor(type).left, nullptr);
        EXPECT_EQ(kelpo::twitterEyeAnimationFor(type), nullptr);
    }
}

}  // namespace
