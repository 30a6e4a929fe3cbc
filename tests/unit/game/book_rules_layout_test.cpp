// The picture book's layout values in both aspect families, and the agreement between screen,
// page-strip and panel-strip coordinates that the zoom relies on.
#include <gtest/gtest.h>

#include "game/book/rules/book_layout.h"

namespace {

struct LayoutCase {
    float W, H;
    int aspect;
    float F, T, a, backgroundWidth;
};

class BookLayoutTable : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(BookLayoutTable, BandsFollowTheAspectFamily) {
    const LayoutCase& c = GetParam();
    const kelpo::BookLayout l = kelpo::bookLayout(c.W, c.H);
    EXPECT_EQ(l.aspect, c.aspect);
    EXPECT_NEAR(l.F, c.F, 0.01);
    EXPECT_NEAR(l.T, c.T, 0.01);
    EXPECT_NEAR(l.a, c.a, 0.01);
    EXPECT_FLOAT_EQ(l.backgroundDesign.width, c.backgroundWidth);
    EXPECT_NEAR(l.Y0, l.F + l.a, 0.01);
    EXPECT_NEAR(l.Yt, l.Y0 - 0.08f * l.a, 0.01);
    EXPECT_NEAR(l.b, 0.63f * l.a, 0.01);
    EXPECT_NEAR(l.Ys, l.Y0 - 0.16f * l.a - l.b / 2, 0.01);
    EXPECT_NEAR(l.Yb, l.Ys - l.b / 2, 0.01);
    EXPECT_GT(l.Yb, l.F);  // the strips sit above the footer
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BookLayoutTable,
    ::testing::Values(LayoutCase{640, 1136, 0, 116, 140, 1136 - 126 - 116, 640},
                      LayoutCase{640, 960, 2, 116, 140, 960 - 126 - 116, 640},
                      // 4:3: the footer is 25 W / 320 and the header 140/116 of it.
                      LayoutCase{768, 1024, 1, 60, 72.4138f, 1024 - 0.9f * 72.4138f - 60, 883.2f},
                      LayoutCase{1536, 2048, 1, 120, 144.8276f, 2048 - 0.9f * 144.8276f - 120, 883.2f}));

TEST(BookLayout, AspectClassEdges) {
    EXPECT_EQ(kelpo::bookAspectClass(100, 134.9f), 1);
    EXPECT_EQ(kelpo::bookAspectClass(100, 135), 2);
    EXPECT_EQ(kelpo::bookAspectClass(100, 151.9f), 2);
    EXPECT_EQ(kelpo::bookAspectClass(100, 152), 0);
    EXPECT_EQ(kelpo::bookAspectClass(0, 100), 0);  // no window yet: no division by zero
}

TEST(BookLayout, FourThreeHeaderAndFooterAreLessThanHalfAsHigh) {
    const kelpo::BookLayout tall = kelpo::bookLayout(768, 1365);
    const kelpo::BookLayout wide = kelpo::bookLayout(768, 1024);
    EXPECT_LT(wide.F, tall.F / 2);
    EXPECT_LT(wide.T, tall.T / 2);
}

TEST(BookLayout, CellsAtPortraitSize) {
    const kelpo::BookLayout l = kelpo::bookLayout(640, 1136);
    EXPECT_NEAR(l.f, 270.336, 0.001);
    EXPECT_NEAR(l.h, 270.336 * 312 / 592, 0.001);
    EXPECT_NEAR(l.g, 5.632, 0.001);
    // Left column, then right; top row first.
    EXPECT_NEAR(l.cellX[0], 320 - 135.168 - 0.7 * 5.632, 0.001);
    EXPECT_NEAR(l.cellX[1], 320 + 135.168 + 0.7 * 5.632, 0.001);
    EXPECT_FLOAT_EQ(l.cellX[0], l.cellX[4]);
    const float step = 1.4f * l.g + l.h;
    EXPECT_NEAR(l.cellCentreY[0], l.Ys + step, 0.01);
    EXPECT_NEAR(l.cellCentreY[2], l.Ys, 0.01);
    EXPECT_NEAR(l.cellCentreY[5], l.Ys - step, 0.01);
    EXPECT_NEAR(l.G, 0.924 * 640, 0.01);
}

TEST(BookLayout, StripCoordinatesMeetTheScreen) {
    for (auto [W, H] : {std::pair{640.f, 1136.f}, std::pair{768.f, 1024.f}}) {
        const kelpo::BookLayout l = kelpo::bookLayout(W, H);
        for (int i = 0; i < 31; ++i) {
            const int page = i / 6, k = i % 6;
            const eng::Vec2 small = kelpo::smallPanelOrigin(l, i);
            // Lower edge in the strip + the strip's place = the cell's lower edge on screen.
            EXPECT_NEAR(small.y + l.Yb, l.cellCentreY[size_t(k)] - l.h / 2, 0.01) << i;
            EXPECT_NEAR(small.x - float(page) * W + l.f / 2, l.cellX[size_t(k)], 0.01) << i;
            // The big panel is centred in its stretch, and the zoom starts on the small panel
            // as it shows on screen while the panel strip is set to i.
            const eng::Vec2 home = kelpo::bigPanelOrigin(l, i);
            EXPECT_NEAR(home.x + l.G / 2 - float(i) * W, W / 2, 0.01) << i;
            EXPECT_NEAR(home.y + l.bigH / 2, l.b / 2, 0.01) << i;
            const eng::Vec2 from = kelpo::zoomOrigin(l, home, i);
            EXPECT_NEAR(from.x - float(i) * W, l.cellX[size_t(k)] - l.f / 2, 0.01) << i;
            EXPECT_NEAR(from.y, small.y, 0.01) << i;
        }
    }
}

TEST(BookLayout, ButtonsAndDishView) {
    const kelpo::BookLayout l = kelpo::bookLayout(640, 1136);
    EXPECT_NEAR(l.backHitCentre.x, 640 - 65, 0.01);
    EXPECT_NEAR(l.backHit.height, 130.0 * 92 / 82, 0.01);
    EXPECT_NEAR(l.videoPicture.y, 568 - 192, 0.01);
    EXPECT_FLOAT_EQ(l.videoPicture.x, l.backPicture.x);
    EXPECT_NEAR(l.dishStart.x, 0.259 * 640, 0.01);
    EXPECT_NEAR(l.dishCaption.y, 568 - 352, 0.01);
    EXPECT_NEAR(l.closeCentre.y, l.Ys - 0.56f * l.bigH, 0.01);
    EXPECT_NEAR(l.creatureCentre.x, 320 - l.G / 2 + 0.3f * l.G, 0.01);
    EXPECT_LT(l.leftArrow.x, 320);
    EXPECT_NEAR(l.rightArrow.x - 320, 320 - l.leftArrow.x, 0.01);
}

}  // namespace
