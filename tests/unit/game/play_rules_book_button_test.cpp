// The picture-book button's layout, its badge rule and the medal's wiggle; the iris wipes' table.
#include <gtest/gtest.h>

#include "game/play/rules/book_button.h"

namespace {

// Positions get a tolerance of 1e-3 and scales one of 1e-5 because the expected values are
// decimals rounded by hand. A failure is reported at these lines, so callers set a SCOPED_TRACE to
// tell which picture was wrong.
void expectAt(const kelpo::PlacedPicture& p, float x, float y, float scale) {
    EXPECT_NEAR(p.at.x, x, 1e-3);
    EXPECT_NEAR(p.at.y, y, 1e-3);
    EXPECT_NEAR(p.scale, scale, 1e-5);
}

TEST(PlayBookButton, LayoutAtTheBottomRight) {
    // W 640, launcher band at 200 with height 180: e = 170, h = 119, x_book = 534.26,
    // y_book = 207.395.
    const kelpo::BookButtonLayout b = kelpo::bookButtonLayout(640, 200, 180);
    EXPECT_FLOAT_EQ(b.e, 170);
    EXPECT_FLOAT_EQ(b.h, 119);
    // The centre is half the width in from the right edge, 640 - 170 / 2 = 555, so the 170 point
    // hit area spans x 470 to 640.
    EXPECT_FLOAT_EQ(b.hitCentre.x, 555);
    EXPECT_FLOAT_EQ(b.hitCentre.y, 221.6f);
    EXPECT_FLOAT_EQ(b.hitScale.x, 1.7f);
    EXPECT_FLOAT_EQ(b.hitScale.y, 2.16f);
    EXPECT_FLOAT_EQ(b.hitRealSize.width, 170);
    EXPECT_FLOAT_EQ(b.hitRealSize.height, 180);
    {
        SCOPED_TRACE("icon");
        expectAt(b.icon, 534.26f, 207.395f, 1.0258621f);
    }
    {
        SCOPED_TRACE("name");
        expectAt(b.name, 584.24f, 179.0277f, 1.0613514f);
    }
    {
        SCOPED_TRACE("arrow");
        expectAt(b.arrow, 613.752f, 229.5596f, 1.0865217f);
    }
    {
        SCOPED_TRACE("badge");
        expectAt(b.badge, 593.76f, 297.2f, 1.0239535f);
    }
    {
        SCOPED_TRACE("medal");
        expectAt(b.medal, 491.42f, 257.6f, 0.3883158f);
    }
}

TEST(PlayBookButton, NewBadgeShowsOutsideTheTutorialWhenSomethingIsNew) {
    struct Case { int tutorial; bool anyNew; bool shown; };
    const Case cases[] = {{0, true, true}, {0, false, false}, {1, true, false}, {1, false, false}};
    for (const Case& c : cases) {
        // The trace reads 0, 1, 10 or 11, so each of the four combinations has its own number.
        SCOPED_TRACE(c.tutorial * 10 + c.anyNew);
        EXPECT_EQ(kelpo::showsNewBadge(c.tutorial, c.anyNew), c.shown);
    }
}

TEST(PlayBookButton, MedalWiggle) {
    const float degrees[] = {-10, 20, -20, 20, -20, 0};
    // The first and last steps take half as long as the four between them, and the whole wiggle
    // lasts 2 x 0.08 + 4 x 0.16 = 0.8 s.
    const float seconds[] = {0.08f, 0.16f, 0.16f, 0.16f, 0.16f, 0.08f};
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(kelpo::medalWiggle()[i].degrees, degrees[i]);
        EXPECT_FLOAT_EQ(kelpo::medalWiggle()[i].seconds, seconds[i]);
    }
}

TEST(PlayIrisWipes, TagsScalesAndWaits) {
    // Tag and z are separate columns because Home has tag 1000 but z 90002, while the other three
    // wipes use one number for both.
    struct Row { kelpo::Wipe wipe; int tag, z; float from, to, wait; };
    const Row rows[] = {
        {kelpo::Wipe::Enter, 90005, 90005, 0.0001f, 1, 0.2f},
        {kelpo::Wipe::ToBook, 90100, 90100, 1, 0.005f, 0},
        {kelpo::Wipe::FromBook, 90101, 90101, 0.01f, 1, 0},
        {kelpo::Wipe::Home, 1000, 90002, 1, 0.01f, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.tag);
        const kelpo::WipeSpec& w = kelpo::wipeSpec(r.wipe);
        EXPECT_EQ(w.tag, r.tag);
        EXPECT_EQ(w.z, r.z);
        EXPECT_FLOAT_EQ(w.from, r.from);
        EXPECT_FLOAT_EQ(w.to, r.to);
        EXPECT_FLOAT_EQ(w.wait, r.wait);
    }
    EXPECT_FLOAT_EQ(kelpo::kWipeSeconds, 0.36f);
    EXPECT_FLOAT_EQ(kelpo::irisFullScale(1136), 2.13f);
    // EXPECT_STREQ compares the characters, not the pointers. Arguments 0 and 2 share a stencil,
    // so the argument is not an index into three different pictures.
    EXPECT_STREQ(kelpo::irisStencil(1), "HEART_ANA.png");
    EXPECT_STREQ(kelpo::irisStencil(0), "TOM_J_ANA.png");
    EXPECT_STREQ(kelpo::irisStencil(2), "TOM_J_ANA.png");
}

}  // namespace
