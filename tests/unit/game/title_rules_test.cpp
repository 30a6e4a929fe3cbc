// Pure rules of the title scene: splash, languages, menu hit areas, analytics labels, creatures.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "game/title/analytics_labels.h"
#include "game/title/menu_hit_areas.h"
#include "game/title/splash_choice.h"
#include "game/title/title_creatures.h"
#include "game/ui/device_language.h"
#include "game/ui/language.h"

namespace {

// Small tables of inputs and literal results are run through the title scene's functions, without
// building the scene. The shared state set here is the platform's device language code, which its
// test clears again before it ends. Draws take an eng::Random, so a scripted source makes each
// pick traceable by hand, and a seeded one checks that the picks spread over all candidates.
TEST(TitleSplash, NearestScreenShapeWins) {
    // The shape is height divided by width: 1024/768 is 1.333, 960/640 is 1.5 and 1136/640 is
    // 1.775. The midpoints are about 1.4167 and 1.6375, so 1416 and 1417, or 1637 and 1638, over a
    // width of 1000 fall to different pictures.
    struct {
        float w, h;
        const char* expected;
    } cases[] = {
        {640, 1136, "Default-568h@2x.png"},
        {768, 1024, "Default-Portrait.png"},
        {640, 960, "Default@2x.png"},
        {1080, 2400, "Default-568h@2x.png"},   // 2.22: far beyond every shape
        {1000, 1000, "Default-Portrait.png"},  // square: 4/3 is nearest
        {1000, 1416, "Default-Portrait.png"},  // either side of the 4/3–1.5 midpoint
        {1000, 1417, "Default@2x.png"},
        {1000, 1637, "Default@2x.png"},  // either side of the 1.5–1.775 midpoint
        {1000, 1638, "Default-568h@2x.png"},
        {0, 960, "Default-568h@2x.png"},  // no area: no division by zero
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        EXPECT_STREQ(kelpo::chooseSplash(c.w, c.h).name, c.expected);
    }
    const kelpo::SplashPicture tall = kelpo::chooseSplash(640, 1136);
    EXPECT_EQ(tall.designWidth, 640);
    EXPECT_EQ(tall.designHeight, 1136);
}

TEST(TitleLanguage, DeviceCodeGivesTheLanguageType) {
    // Only the part before "-" or "_" counts, in either letter case, and it must match whole:
    // "JA_jp" is 1, but "jav" and "zhx" fall to 2, as do an unlisted language and an empty code.
    struct {
        const char* code;
        int type;
    } cases[] = {
        {"ja", 1},    {"ja-JP", 1}, {"JA_jp", 1}, {"zh", 3},  {"zh-TW", 3}, {"zh_CN", 3},
        {"zh-Hans", 3}, {"en", 2},  {"fr", 2},    {"", 2},    {"jav", 2},   {"zhx", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(kelpo::languageTypeForCode(c.code), c.type);
    }
}

TEST(TitleLanguage, DeviceLanguageComesFromTheEngine) {
    eng::platform().device->setLanguageCode("zh");
    EXPECT_EQ(kelpo::deviceLanguageType(), 3);
    eng::platform().device->setLanguageCode("ja");
    EXPECT_EQ(kelpo::deviceLanguageType(), 1);
    // The platform outlives the test, so a code left set would reach later tests. The checks above
    // are EXPECT, not ASSERT, so this line runs even when one fails.
    eng::platform().device->clearLanguageCode();
}

// Types outside 1 to 4 have two different fallbacks: the first start takes type 2, while the
// button index becomes 3, the fourth button. Picture names have no fallback and carry the number
// as given, so -7 gives "TtLogo-7100.png" and a nine-digit type must not be cut off.
TEST(TitleLanguage, FourWayChoiceAndPictureNamesSurviveDamagedTypes) {
    struct {
        int type;
        int firstStart, button;
        const char* logo;
    } cases[] = {
        {1, 1, 0, "TtLogo1100.png"}, {2, 2, 1, "TtLogo2100.png"}, {3, 3, 2, "TtLogo3100.png"},
        {4, 4, 3, "TtLogo4100.png"}, {0, 2, 3, "TtLogo0100.png"}, {-7, 2, 3, "TtLogo-7100.png"},
        {123456789, 2, 3, "TtLogo123456789100.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(kelpo::firstStartLanguageType(c.type), c.firstStart);
        EXPECT_EQ(kelpo::languageButtonFor(c.type), c.button);
        EXPECT_EQ(kelpo::languagePicture("TtLogo%d100.png", c.type), c.logo);
    }
}

// Push labels are padded with zeros to four characters, and a minus sign uses one of them: -1
// becomes "-001". Longer numbers are kept whole.
TEST(TitleAnalytics, LabelsAreFormattedAsTheHostExpects) {
    EXPECT_EQ(kelpo::pushLabel(30), "PUSH_0030");
    EXPECT_EQ(kelpo::pushLabel(5), "PUSH_0005");
    EXPECT_EQ(kelpo::pushLabel(1440), "PUSH_1440");
    EXPECT_EQ(kelpo::pushLabel(-1), "PUSH_-001");
    EXPECT_EQ(kelpo::pushLabel(123456), "PUSH_123456");
    EXPECT_EQ(kelpo::languageLabel(3), "LANG_3");
    EXPECT_EQ(kelpo::creditLineLabel(2), "OTHER_2");
}

// -- Menu --------------------------------------------------------------------------------------

TEST(TitleMenu, GeometryAt640x1136) {
    // The buttons stand one size apart around the middle: 320 - 108.8 is 211.2 and 320 + 108.8 is
    // 428.8. The band reaches half a size, 54.4, beyond the outer centres and above and below y,
    // so its left edge is 211.2 - 54.4 = 156.8. Its top is greater than its bottom because y grows
    // upwards.
    const kelpo::MenuGeometry g = kelpo::menuGeometry(640, 1136);
    EXPECT_FLOAT_EQ(g.size, 108.8f);
    EXPECT_FLOAT_EQ(g.y, 136.32f);
    EXPECT_EQ(g.centre[kelpo::kMenuHelp], eng::Vec2(320, g.y));
    EXPECT_FLOAT_EQ(g.centre[kelpo::kMenuSettings].x, 211.2f);
    EXPECT_FLOAT_EQ(g.centre[kelpo::kMenuCredits].x, 428.8f);
    EXPECT_FLOAT_EQ(g.band.left, 156.8f);
    EXPECT_FLOAT_EQ(g.band.right, 483.2f);
    EXPECT_FLOAT_EQ(g.band.top, 190.72f);
    EXPECT_FLOAT_EQ(g.band.bottom, 81.92f);
    EXPECT_FLOAT_EQ(g.pictureScale, 96.0f / 84.0f);
    EXPECT_EQ(kelpo::panelNumberOf(kelpo::kMenuSettings), 1);
    EXPECT_EQ(kelpo::panelNumberOf(kelpo::kMenuHelp), 2);
    EXPECT_EQ(kelpo::panelNumberOf(kelpo::kMenuCredits), 3);
}

// Each panel number finds its own row, and the rows hold three different panels and close
// buttons; nothing is found for "no panel" or a number no panel has.
TEST(TitleMenu, OnePanelTableLinksButtonPanelAndCloseButton) {
    // Sets drop duplicates, so finding three members in each proves that no two rows share a panel
    // or a close button.
    std::set<int> panels, closeTags;
    for (const kelpo::MenuPanel& row : kelpo::kMenuPanels) {
        SCOPED_TRACE(row.panel);
        // ASSERT, because the next line reads through the pointer.
        ASSERT_NE(kelpo::menuPanelOf(row.panel), nullptr);
        EXPECT_EQ(kelpo::menuPanelOf(row.panel)->button, row.button);
        EXPECT_EQ(kelpo::panelNumberOf(row.button), row.panel);
        panels.insert(row.panel);
        closeTags.insert(row.closeTag);
    }
    EXPECT_EQ(panels, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(closeTags, (std::set<int>{882, 883, 884}));
    // The button constant is used as an index into the table here, so the rows must stay in the
    // order of the button constants.
    EXPECT_EQ(kelpo::menuPanelOf(kelpo::kMenuPanels[kelpo::kMenuSettings].panel)->closeTag, 883);
    for (int none : {0, 4, -1}) EXPECT_EQ(kelpo::menuPanelOf(none), nullptr) << none;
}

TEST(TitleMenu, BandIsStrictlyInside) {
    // The members are left, top, right and bottom: x must lie between 100 and 300 and y between 50
    // and 200. A point on an edge is outside.
    const kelpo::MenuBand band{100, 200, 300, 50};
    struct {
        eng::Vec2 p;
        bool inside;
    } cases[] = {
        {{200, 100}, true}, {{100, 100}, false}, {{300, 100}, false}, {{200, 200}, false},
        {{200, 50}, false}, {{100.01f, 199.99f}, true}, {{99, 100}, false}, {{200, 201}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
        EXPECT_EQ(kelpo::strictlyInsideBand(band, c.p), c.inside);
    }
}

TEST(TitleMenu, OverlappingHitAreasGoToTheLastCreated) {
    // The areas span x 0 to 100, 50 to 150 and 90 to 190. At x 95 all three contain the point and
    // the highest index wins. Edges count as hits, unlike the band's, and -1 means that no button
    // was hit.
    const std::array<eng::Rect, 3> rects = {eng::Rect(0, 0, 100, 100), eng::Rect(50, 0, 100, 100),
                                            eng::Rect(90, 0, 100, 100)};
    EXPECT_EQ(kelpo::hitButton(rects, {10, 10}), 0);
    EXPECT_EQ(kelpo::hitButton(rects, {60, 10}), 1);
    EXPECT_EQ(kelpo::hitButton(rects, {95, 10}), 2);
    EXPECT_EQ(kelpo::hitButton(rects, {100, 100}), 2);  // edge of all three
    EXPECT_EQ(kelpo::hitButton(rects, {191, 10}), -1);
}

TEST(TitleMenu, ReleaseDecision) {
    using kelpo::MenuRelease;
    // A hit button decides first, even with a panel shown. Without one, a release inside the band
    // or under an open panel does nothing, so a near miss between buttons does not start the game;
    // only a release outside the band with no panel does.
    struct {
        int button;
        bool insideBand, panelShown;
        MenuRelease expected;
    } cases[] = {
        {0, true, false, MenuRelease::OpenPanel},  {2, true, true, MenuRelease::OpenPanel},
        {-1, true, false, MenuRelease::Nothing},   {-1, false, true, MenuRelease::Nothing},
        {-1, true, true, MenuRelease::Nothing},    {-1, false, false, MenuRelease::StartGame},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.button << c.insideBand << c.panelShown);
        EXPECT_EQ(kelpo::menuRelease(c.button, c.insideBand, c.panelShown), c.expected);
    }
}

// -- The four creatures --------------------------------------------------------------------------

// Returns the queued values in turn (as lrand48 values: next32 >> 1).
class ScriptedRandom : public eng::Random {
public:
    explicit ScriptedRandom(std::vector<long> values) : values_(std::move(values)) {}
    std::uint32_t next32() override {
        // The script starts again after its last value and the position carries over between
        // calls. The list needs at least one value, since the remainder is taken by its size.
        const long v = values_[next_++ % values_.size()];
        // The shift undoes the halving that turns next32 into an lrand48 value: 5 is returned as
        // 10 and read as 5. Scripted values must be below 2^31, or the top bit is lost.
        return static_cast<std::uint32_t>(v) << 1;
    }

private:
    std::vector<long> values_;
    std::size_t next_ = 0;
};

TEST(TitleCreatures, CandidatesAreViewedCreaturesOrTheFirstThree) {
    std::array<int, 31> flags{};
    EXPECT_EQ(kelpo::titleCreatureCandidates(flags), (std::vector<int>{0, 1, 2}));
    // Three viewed creatures are still too few, so the first three stand in. The fourth, set
    // below, switches to the viewed ones, listed in ascending order.
    flags[4] = flags[9] = flags[30] = 2;
    flags[5] = 1;  // caught but not viewed
    EXPECT_EQ(kelpo::titleCreatureCandidates(flags), (std::vector<int>{0, 1, 2}));
    flags[12] = 2;
    EXPECT_EQ(kelpo::titleCreatureCandidates(flags), (std::vector<int>{4, 9, 12, 30}));
}

TEST(TitleCreatures, ShuffleSwapsEachPositionWithAnEarlierOrSameOne) {
    // i=0: j=0; i=1: j=1%2=1; i=2: j=5%3=2; i=3: j=4%4=0 -> [30, 9, 12, 4]
    ScriptedRandom random({0, 1, 5, 4});
    EXPECT_EQ(kelpo::pickTitleCreature({4, 9, 12, 30}, random), 30);
    ScriptedRandom keep({0, 1, 2});  // every position swapped with itself
    EXPECT_EQ(kelpo::pickTitleCreature({7, 8, 9}, keep), 7);
    // [7, 8, 9] becomes [8, 7, 9] at i=1 and [9, 7, 8] at i=2; the pick is the element at position
    // 0.
    ScriptedRandom first({0});  // always position 0: the last element ends up first
    EXPECT_EQ(kelpo::pickTitleCreature({7, 8, 9}, first), 9);
    // With no candidates the answer is -1, not an index.
    EXPECT_EQ(kelpo::pickTitleCreature({}, keep), -1);

    eng::SeededRandom seeded(5);
    std::array<int, 3> seen{};
    for (int n = 0; n < 300; ++n) ++seen[kelpo::pickTitleCreature({0, 1, 2}, seeded)];
    // An even spread would be about 100 each; 50 leaves wide room, and the fixed seed keeps the
    // counts the same on each run.
    for (int count : seen) EXPECT_GT(count, 50);  // every candidate can be drawn
}

TEST(TitleCreatures, PaperAndSwayStayInRange) {
    // One script serves all four calls, one value each, so their order matters: an extra draw in
    // one of them would shift the values of those after it.
    ScriptedRandom random({0, 4, 9, 11});
    EXPECT_EQ(kelpo::randomTitlePaper(random), "PyPaper1000.png");
    EXPECT_EQ(kelpo::randomTitlePaper(random), "PyPaper1004.png");
    EXPECT_EQ(kelpo::randomTitlePaper(random), "PyPaper1004.png");  // 9 % 5
    EXPECT_EQ(kelpo::randomSwayDegrees(random), 5);                  // 11 % 6
}

}  // namespace
