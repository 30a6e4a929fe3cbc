// The level-up panel's geometry, the letters' x rule, what it offers and its texts.
#include <gtest/gtest.h>

#include "game/play/rules/levelup_panel.h"

namespace {

// Checks the level-up panel: where its parts sit for a given window, which upgrades it offers, and
// which pictures and texts it uses. Positions and scales all come from one layout call and build
// on a few lengths in it; the title height, for example, is y1 + 0.9 x Bh = 624.8 + 122.4 = 747.2.
// The choice of title picture and the offers both turn on whether an upgrade has reached level 5.
TEST(PlayLevelUpPanel, GeometryOnTheTallWindow) {
    const kelpo::LevelUpPanelLayout p = kelpo::levelUpPanelLayout(640, 1136, 0);
    EXPECT_FLOAT_EQ(p.B, 516);
    EXPECT_FLOAT_EQ(p.Bh, 136);
    EXPECT_FLOAT_EQ(p.F, 121.6f);
    EXPECT_NEAR(p.G, 38.60317f, 1e-3);
    EXPECT_FLOAT_EQ(p.N, 82.96f);
    EXPECT_NEAR(p.n, 58.67902f, 1e-3);
    EXPECT_FLOAT_EQ(p.y1, 624.8f);
    EXPECT_FLOAT_EQ(p.y2, 475.2f);
    EXPECT_FLOAT_EQ(p.speedButton.x, 320);
    EXPECT_FLOAT_EQ(p.rareButton.y, 475.2f);
    EXPECT_NEAR(p.speedStar.y, 646.4178f, 1e-3);
    EXPECT_NEAR(p.rareStar.y, 496.8178f, 1e-3);
    EXPECT_FLOAT_EQ(p.speedStar.x, 396.8f);
    EXPECT_NEAR(p.starScale, 0.965079f, 1e-5);
    EXPECT_FLOAT_EQ(p.speedLabel.x, 473.6f);
    EXPECT_NEAR(p.speedLabel.y, 638.6971f, 1e-3);
    EXPECT_NEAR(p.labelFontSize, 19.30159f, 1e-3);
    EXPECT_FLOAT_EQ(p.title.y, 747.2f);
    EXPECT_NEAR(p.titleScale, 0.80625f, 1e-6);
    EXPECT_NEAR(p.letterScale, 1.011707f, 1e-5);
    EXPECT_NEAR(p.jumpHeight, 41.48f, 1e-3);
}

// Letter 4 is the anchor at 0.53 x 640 = 339.2, and the others are placed outwards from it, so a
// changed gap moves all letters beyond it. With n = 58.679 the next one stands at 339.2 + 1.3 n =
// 415.48.
TEST(PlayLevelUpPanel, LettersSpreadFromLetterFour) {
    const kelpo::LevelUpPanelLayout p = kelpo::levelUpPanelLayout(640, 1136, 0);
    // 0.84 n between letters 0..4, then 1.3 n, 0.86 n and 0.76 n.
    const float xs[kelpo::kLevelUpLetters] = {142.0385f, 191.3289f, 240.6192f, 289.9096f,
                                              339.2f,    415.4827f, 465.9467f, 510.5428f};
    for (int i = 0; i < kelpo::kLevelUpLetters; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(p.letters[i].x, xs[i], 1e-3);
        EXPECT_NEAR(p.letters[i].y, 837.1504f, 1e-3);
    }
}

// The jump is 0.3 of the letter height for the 768 x 1024 window and 0.5 otherwise. The picture
// height 136 grows with the width, to 163.2 at 768, which gives about 29.87 points.
TEST(PlayLevelUpPanel, LettersJumpLowerOnFourThreeScreens) {
    const kelpo::LevelUpPanelLayout tablet = kelpo::levelUpPanelLayout(768, 1024, 1);
    EXPECT_NEAR(tablet.jumpHeight, 0.3f * 0.61f * 768 * 136 / 640, 1e-3);
    const kelpo::LevelUpPanelLayout phone = kelpo::levelUpPanelLayout(640, 960, 2);
    EXPECT_NEAR(phone.jumpHeight, 41.48f, 1e-3);
}

// Level 5 is the top, so it and anything above it is refused; there is no lower limit, and 0 is
// still offered.
TEST(PlayLevelUpPanel, UpgradesBelowFiveAreOffered) {
    struct Case { int level; bool offered; };
    const Case cases[] = {{1, true}, {4, true}, {5, false}, {6, false}, {0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(kelpo::offersUpgrade(c.level), c.offered);
    }
}

// The first digit of the picture is the third argument, and the second becomes 1 as soon as either
// upgrade is at 5. An unknown language number such as 9 falls back to the text of language 4.
TEST(PlayLevelUpPanel, TitlePictureAndLevelTexts) {
    EXPECT_EQ(kelpo::levelUpTitlePicture(1, 1, 2), "PyLevelUpSelect2000.png");
    EXPECT_EQ(kelpo::levelUpTitlePicture(5, 3, 2), "PyLevelUpSelect2100.png");
    EXPECT_EQ(kelpo::levelUpTitlePicture(4, 5, 1), "PyLevelUpSelect1100.png");
    struct Case { int lang; const char* text; };
    const Case cases[] = {{1, "レベル3"}, {2, "Level3"}, {3, "等級3"}, {4, "等级3"}, {9, "等级3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        EXPECT_EQ(kelpo::levelUpLevelText(c.lang, 3), c.text);
    }
    EXPECT_EQ(kelpo::speedEventLabel(2), "S_02");
    EXPECT_EQ(kelpo::rareEventLabel(5), "R_05");
    EXPECT_EQ(kelpo::mainEventLabel(9), "M_09");
}

}  // namespace
