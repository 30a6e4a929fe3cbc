/*
 * Checks the rectangle that decides whether a touch hits an EnemySprite, first through the free
 * function touchRect and then through the sprite's getRect and isTouchPoint. The rectangle comes
 * from the position and the size given to setRealSize, and is worked out again after either
 * changes. What affects only the drawing leaves it alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/ui/EnemySprite.h"

namespace {

struct RectCase {
    const char* name;
    eng::Vec2 centre;
    float w, h;
    eng::Rect expected;
};

// The size is cut to a whole number first and its half is cut again. For 11 the half is 5, so a
// centre of 50 gives 45 to 56, one unit longer on the far side. The centre keeps its fraction:
// 10.25 - 2 = 8.25. Converting NaN, infinity or 1e20 to int is undefined in C++, so the last rows
// fix the result at 0.
TEST(TouchRect, TruncatesTheSizeAndHalvesItWithIntegerDivision) {
    const float inf = std::numeric_limits<float>::infinity();
    const RectCase cases[] = {
        {"whole even size", {100, 200}, 40, 20, {80, 190, 40, 20}},
        {"fraction dropped before halving", {100, 100}, 10.9f, 10.9f, {95, 95, 10, 10}},
        {"odd size halves down", {50, 50}, 11, 7, {45, 47, 11, 7}},
        {"odd size from a fraction", {0, 0}, 11.99f, 1.5f, {-5, 0, 11, 1}},
        {"below one unit is empty", {30, 40}, 0.9f, 0.5f, {30, 40, 0, 0}},
        {"fractional centre kept", {10.25f, 20.75f}, 4, 6, {8.25f, 17.75f, 4, 6}},
        {"not a number counts as 0", {5, 5}, std::nanf(""), 4, {5, 3, 0, 4}},
        {"infinite counts as 0", {5, 5}, 4, inf, {3, 5, 4, 0}},
        {"beyond int range counts as 0", {5, 5}, 1e20f, -1e20f, {5, 5, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kelpo::touchRect(c.centre, c.w, c.h), c.expected);
    }
}

TEST(EnemySpriteTouch, EdgesAreInsideAndJustBeyondIsOutside) {
    EnemySprite sprite;
    sprite.setPosition(100, 100);
    sprite.setRealSize(10.9f, 10.9f);  // rectangle 95..105 on both axes
    struct { eng::Vec2 p; bool inside; } points[] = {
        {{95, 95}, true},       {{105, 105}, true},      {{95, 105}, true},
        {{105, 95}, true},      {{100, 95}, true},       {{105, 100}, true},
        {{94.99f, 100}, false}, {{105.01f, 100}, false}, {{100, 94.99f}, false},
        {{100, 105.01f}, false}, {{100, 100}, true},
    };
    for (const auto& pt : points) {
        SCOPED_TRACE(testing::Message() << pt.p.x << "," << pt.p.y);
        EXPECT_EQ(sprite.isTouchPoint(pt.p), pt.inside);
    }
}

TEST(EnemySpriteTouch, RectangleIgnoresScaleRotationAnchorAndPicture) {
    EnemySprite sprite("TOUMEI_100.png");
    sprite.setPosition(320, 100);
    sprite.setRealSize(108.8f, 108.8f);
    const eng::Rect before = sprite.getRect();
    // 108.8 is cut to 108 and halved to 54, which gives 320 - 54 = 266 and 100 - 54 = 46. The far
    // corner is then (374, 154), the point touched at the end.
    EXPECT_EQ(before, eng::Rect(266, 46, 108, 108));

    sprite.setScale(0.3f, 2.5f);
    sprite.setRotation(45);
    sprite.setAnchorPoint({0, 1});
    sprite.setTexture("PyPaper1000.png");
    sprite.setOpacity(0);
    EXPECT_EQ(sprite.getRect(), before);
    EXPECT_TRUE(sprite.isTouchPoint({374, 154}));  // invisible and still hit
}

// The point (50, 50) stays put while the sprite changes: size 20 at 0 reaches only to 10, at 45 it
// covers 35 to 55, and size 4 shrinks that to 43 to 47.
TEST(EnemySpriteTouch, FollowsThePositionAndTheRealSize) {
    EnemySprite sprite;
    sprite.setRealSize(20, 20);
    sprite.setPosition(0, 0);
    EXPECT_FALSE(sprite.isTouchPoint({50, 50}));
    sprite.setPosition(45, 45);
    EXPECT_TRUE(sprite.isTouchPoint({50, 50}));
    sprite.setRealSize(4, 4);
    EXPECT_FALSE(sprite.isTouchPoint({50, 50}));
    EXPECT_EQ(sprite.getRealWidth(), 4);
    EXPECT_STREQ(sprite.typeName(), "EnemySprite");
}

}  // namespace
