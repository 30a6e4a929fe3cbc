// The title's panels: reminder delays, the settings switches' layout and pictures, credit lines.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/data/product_links.h"
#include "game/title/credits_layout.h"
#include "game/title/settings_layout.h"

namespace {

// Checks the panels' layout and picture choices as plain functions, with no scene or renderer.
// Screen size goes into panelFrame, and the position functions turn that frame into coordinates;
// the picture functions turn a language type into a file name. The time-button index links the
// two: timeIndexForMinutes yields it, and timeButtonPosition, timeUnitPicture and
// timeNumberPicture take it, with 0 to 8 for the listed delays and 9 for OFF. Expected values are
// literals, so a changed layout constant or naming scheme fails here. The tests share no state and
// can run in any order.
TEST(TitleSettings, StoredMinutesSelectTheirButtonAndAnythingElseIsOff) {
    const int minutes[] = {5, 10, 15, 30, 60, 180, 360, 720, 1440};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(kelpo::timeIndexForMinutes(minutes[i]), i) << minutes[i];
    // There is no rounding to a neighbour: 20 lies between the listed 15 and 30 yet still means
    // OFF, as does 1441, one past the longest delay.
    for (int odd : {-1, 0, 7, 20, 1441, -5, 2147483647}) {
        SCOPED_TRACE(odd);
        EXPECT_EQ(kelpo::timeIndexForMinutes(odd), kelpo::kReminderOffIndex);
    }
}

TEST(TitleSettings, TimeGridIsTruncatedToWholeUnits) {
    // 640 x 1136: u = 1, top = 190.72, H = 670; first row y = 190.72 + 404.68 = 595.4.
    const kelpo::PanelFrame f = kelpo::panelFrame(640, 1136);
    EXPECT_FLOAT_EQ(f.top, 190.72f);
    EXPECT_FLOAT_EQ(f.H, 670);
    struct {
        int index;
        float x, y;
    } cases[] = {
        {0, 281, 595}, {1, 392, 595}, {2, 503, 595},  // 281.6 -> 281, 392.6, 503.6
        {3, 281, 535}, {5, 503, 535},                 // 595.4 - 59.52 = 535.88
        {6, 281, 476}, {8, 503, 476},                 // 476.36
        {9, 281, 416},                                // 416.84
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // Exact comparison works because truncation leaves whole numbers, which a float holds
        // exactly; fractional positions elsewhere need a tolerance.
        EXPECT_EQ(kelpo::timeButtonPosition(f, c.index), eng::Vec2(c.x, c.y));
    }
    // The check box beside OFF keeps its fractions.
    const eng::Vec2 check = kelpo::checkBoxPosition(f);
    // Same row as OFF, but 416.84 stays whole where the button's y was cut to 416. Sharing the
    // truncation between the two would move the box.
    EXPECT_FLOAT_EQ(check.x, 460.8f);
    EXPECT_NEAR(check.y, 416.84f, 1e-3);
}

TEST(TitleSettings, SwitchPositionsScaleWithTheScreen) {
    // 320 x 480: u = 0.5, top = 0.12 x 480 + 0.085 x 320 = 84.8, H = 335.
    const kelpo::PanelFrame f = kelpo::panelFrame(320, 480);
    EXPECT_FLOAT_EQ(f.u, 0.5f);
    EXPECT_FLOAT_EQ(f.top, 84.8f);
    EXPECT_FLOAT_EQ(f.H, 335);
    struct {
        const char* name;
        eng::Vec2 at, expected;
    } cases[] = {
        {"music on", kelpo::onOffPosition(f, kelpo::OnOffSwitch::MusicOn), {140.8f, 364.86f}},
        {"music off", kelpo::onOffPosition(f, kelpo::OnOffSwitch::MusicOff), {196.3f, 364.86f}},
        {"sound on", kelpo::onOffPosition(f, kelpo::OnOffSwitch::SoundOn), {140.8f, 326.67f}},
        {"sound off", kelpo::onOffPosition(f, kelpo::OnOffSwitch::SoundOff), {196.3f, 326.67f}},
        {"Japanese", kelpo::languageButtonPosition(f, 0), {118.4f, 155.15f}},
        {"simplified Chinese", kelpo::languageButtonPosition(f, 3), {257.6f, 155.15f}},
        {"panel picture", kelpo::panelContentPosition(f), {160, 252.3f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.at.x, c.expected.x, 1e-3);
        EXPECT_NEAR(c.at.y, c.expected.y, 1e-3);
    }
}

TEST(TitleSettings, PicturesPerLanguage) {
    struct {
        int lang;
        const char *background, *close, *help, *credits, *on, *off, *unitMinutes, *unitHours,
            *checkOn, *checkOff;
    } cases[] = {
        {1, "MmStBg1000.png", "MmClose1000.png", "MmHpBg1000.png", "MmCrBg1000.png",
         "MmStBtnA1100.png", "MmStBtnA1101.png", "MmStBtnA1300.png", "MmStBtnA1301.png",
         "MmStBtnC1000.png", "MmStBtnC1001.png"},
        {3, "MmStBg3000.png", "MmClose3000.png", "MmHpBg3000.png", "MmCrBg3000.png",
         "MmStBtnA3100.png", "MmStBtnA3101.png", "MmStBtnA3300.png", "MmStBtnA3301.png",
         "MmStBtnC3000.png", "MmStBtnC3001.png"},
        {4, "MmStBg4000.png", "MmClose4000.png", "MmHpBg4000.png", "MmCrBg4000.png",
         "MmStBtnA4100.png", "MmStBtnA4101.png", "MmStBtnA4300.png", "MmStBtnA4301.png",
         "MmStBtnC4000.png", "MmStBtnC4001.png"},
        // A damaged type: the four-way choices take the fourth, formatted names have no picture.
        {9, "MmStBg4000.png", "MmClose4000.png", "MmHpBg4000.png", "MmCrBg4000.png",
         "MmStBtnA9100.png", "MmStBtnA9101.png", "MmStBtnA9300.png", "MmStBtnA9301.png",
         "MmStBtnC9000.png", "MmStBtnC9001.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        // Pictures chosen through this record fall back with it, while functions given the raw
        // number put it into the name. That is why type 9 yields MmStBg4000 beside MmStBtnA9100.
        const kelpo::Language& language = kelpo::languageFor(c.lang);
        EXPECT_EQ(kelpo::settingsBackgroundPicture(language), c.background);
        EXPECT_EQ(kelpo::closeButtonPicture(language), c.close);
        EXPECT_EQ(kelpo::helpPicture(language), c.help);
        EXPECT_EQ(kelpo::creditsPicture(language), c.credits);
        EXPECT_EQ(kelpo::onLabelPicture(c.lang), c.on);
        EXPECT_EQ(kelpo::offLabelPicture(c.lang), c.off);
        EXPECT_EQ(kelpo::timeUnitPicture(3, c.lang), c.unitMinutes);
        // The unit changes between index 3 (30 minutes) and index 4 (60 minutes, shown in hours).
        // Index 8 is the last with a unit; OFF gets an empty name.
        EXPECT_EQ(kelpo::timeUnitPicture(4, c.lang), c.unitHours);
        EXPECT_EQ(kelpo::timeUnitPicture(8, c.lang), c.unitHours);
        EXPECT_EQ(kelpo::timeUnitPicture(9, c.lang), "");
        EXPECT_EQ(kelpo::timeNumberPicture(9, c.lang), c.off);  // OFF's number is the off label
        EXPECT_EQ(kelpo::checkOnPicture(c.lang), c.checkOn);
        EXPECT_EQ(kelpo::checkOffPicture(c.lang), c.checkOff);
    }
    // The number's name ends in the button index, 1200 + index, and language 2 does not alter the
    // leading digit as it does for the on and off labels.
    EXPECT_EQ(kelpo::timeNumberPicture(0, 2), "MmStBtnA1200.png");
    EXPECT_EQ(kelpo::timeNumberPicture(8, 2), "MmStBtnA1208.png");
    // The array counts from 0, so entry 2 is the third language. EXPECT_STREQ compares the
    // characters; EXPECT_EQ on C strings would compare pointers.
    EXPECT_STREQ(kelpo::languages()[2].buttonLabel, "MmStBtnB1102.png");
}

TEST(TitleCredits, SevenLinesSpreadEvenlyOverTheirBlock) {
    // 640 x 960: top = 169.6, H = 670, K = 214.4; P = 15.62, pitch g + P = 28.75.
    const kelpo::PanelFrame f = kelpo::panelFrame(640, 960);
    const kelpo::CreditLines lines = kelpo::creditLines(f);
    EXPECT_NEAR(lines.fontSize, 15.62f, 0.01f);
    // Seven lines and eight gaps fill the block: 7 x 15.62 + 8 x 13.13 is about 214.4, which is K.
    // A gap is thus left above the first line and below the last.
    EXPECT_NEAR(lines.gap, 13.13f, 0.01f);
    const float y[] = {483.66f, 454.91f, 426.15f, 397.40f, 368.65f, 339.90f, 311.14f};
    for (int i = 0; i < kelpo::kCreditLineCount; ++i) EXPECT_NEAR(lines.y(f, i), y[i], 0.01f) << i;
}

TEST(TitleCredits, LineTwoIsTheOnlyLineWithoutAnAddress) {
    const auto& table = kelpo::creditLineTable();
    for (int i = 0; i < kelpo::kCreditLineCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(std::strlen(table[i].text), 0u);
        // A null url marks a line with no page to open, so code that opens a line's page must test
        // for it first.
        EXPECT_EQ(table[i].url == nullptr, i == 2);
    }
    // find returns the path's offset, so equality means the path starts directly after a prefix of
    // the host's length. A missing path gives npos and fails too.
    EXPECT_EQ(std::string(kelpo::kMakerPageUrl).find("/store/apps/developer?id="), std::strlen("https://play.google.com"));
}

}  // namespace
