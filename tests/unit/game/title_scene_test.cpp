// The title scene's return from the aquarium, panel switching and damaged settings, on the null
// renderer with a real store.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "game/title/Kelpo_Top.h"
#include "game/title/title_tags.h"
#include "tests/unit/game/store_fixture.h"

namespace {

class TitleSceneTest : public testsupport::SceneTest {
protected:
    Kelpo_Top* start() {
        eng::Scene* scene = Kelpo_Top::scene();
        director().runWithScene(scene);
        ticks(1);
        return dynamic_cast<Kelpo_Top*>(scene->getChildren().back());
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) director().mainLoop(1.0 / 60);
    }
    static int count(const eng::Node* parent, int tag) {
        int n = 0;
        for (const eng::Node* child : parent->getChildren()) n += child->getTag() == tag;
        return n;
    }
    // Starts the game, lets the aquarium come up, then returns as the aquarium does (it posts
    // "Game_End" and pops itself) with a bonus that skips the interstitial, so the iris opens at once.
    void playAndReturn(Kelpo_Top* top) {
        ASSERT_EQ(top->getPlayStartFlag(), 0);
        store().setIntegerForKey("ADFURI_POP_SKIP_FLG", 1);
        top->PushPlay();
        ticks(30);
        ASSERT_EQ(director().sceneCount(), 2u);
        eng::NotificationCenter::instance().postNotification("Game_End");
        director().popScene();
        ticks(22);
        ASSERT_EQ(top->getPlayStartFlag(), 0);
    }
    static std::string texture(eng::Node* parent, int tag) {
        eng::Node* n = parent->getChildByTag(tag);
        return n ? n->textureName() : "(none)";
    }
};

// The scene is first put under the aquarium by a touch to start, as in play; the aquarium posts
// "Game_End" just before it pops itself.
TEST_F(TitleSceneTest, ReturnFromTheAquarium) {
    struct {
        const char* name;
        int reviewMode, skipFlag;
        int adFlagOnReturn;   // NOW_ANDROI_POP_AD_FLG right after "Game_End": 1 while an interstitial shows
        bool irisAtOnce;      // the opening iris (30001) starts without waiting for the interstitial
        int skipFlagAfter;    // ADFURI_POP_SKIP_FLG once the iris has opened
    } cases[] = {
        {"interstitial", 0, 0, 1, false, 0},
        {"bonus skipped the interstitial", 0, 1, 0, true, 0},
        {"review mode", 1, 0, 0, true, 0},
        {"review mode with the skip flag", 1, 1, 0, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store().setIntegerForKey("APL_JUDGE_MODE", c.reviewMode);
        Kelpo_Top* top = start();
        ticks(60);
        top->PushPlay();
        ticks(30);  // iris, cover, the 0.3 s fade: the aquarium is on top
        ASSERT_EQ(director().sceneCount(), 2u);
        ASSERT_EQ(top->getPlayStartFlag(), 1);

        store().setIntegerForKey("ADFURI_POP_SKIP_FLG", c.skipFlag);
        eng::NotificationCenter::instance().postNotification("Game_End");
        director().popScene();
        EXPECT_EQ(stored("NOW_ANDROI_POP_AD_FLG"), c.adFlagOnReturn);
        EXPECT_EQ(top->getChildByTag(kelpo::kTagIrisOpening) != nullptr, c.irisAtOnce);
        EXPECT_EQ(top->getChildByTag(kelpo::kTagBlackCover) == nullptr, c.irisAtOnce);
        if (!c.irisAtOnce) {
            ticks(60);  // nothing happens until the interstitial is closed
            EXPECT_EQ(top->getPlayStartFlag(), 1);
            top->Adfpop_close();
            EXPECT_NE(top->getChildByTag(kelpo::kTagIrisOpening), nullptr);
            EXPECT_EQ(top->getChildByTag(kelpo::kTagBlackCover), nullptr);
        }
        ticks(22);  // the 0.36 s iris
        EXPECT_EQ(top->getChildByTag(kelpo::kTagIrisOpening), nullptr);
        EXPECT_EQ(top->getPlayStartFlag(), 0);
        EXPECT_EQ(stored("NOW_ANDROI_POP_AD_FLG"), 0);
        EXPECT_EQ(stored("ADFURI_POP_SKIP_FLG"), c.skipFlagAfter);
        top->Adfpop_close();  // a late or second close report
        EXPECT_EQ(top->getChildByTag(kelpo::kTagIrisOpening) != nullptr, c.reviewMode == 0);
        director().reset();
    }
}

// The iris: a black screen with a picture-shaped hole, the picture at 1.2h/640 (2.13 at h = 1136);
// closing shrinks it to 0.005 of that in 0.36 s, opening grows it from 0.01 of that.
TEST_F(TitleSceneTest, IrisPictureAndScales) {
    struct {
        int allClear;
        const char* picture;
    } cases[] = {{0, "TOM_J_ANA.png"}, {1, "HEART_ANA.png"}, {2, "TOM_J_ANA.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.allClear);
        store().setIntegerForKey("SYS_GAME_ALL_CLEAR_FLG", c.allClear);
        store().setIntegerForKey("ADFURI_POP_SKIP_FLG", 1);
        Kelpo_Top* top = start();
        ticks(60);
        top->PushPlay();
        auto* closing = dynamic_cast<eng::ClippingNode*>(top->getChildByTag(kelpo::kTagIrisClosing));
        ASSERT_NE(closing, nullptr);
        EXPECT_TRUE(closing->isInverted());
        EXPECT_FLOAT_EQ(closing->getAlphaThreshold(), 0.0001f);
        ASSERT_NE(closing->getStencil(), nullptr);
        EXPECT_EQ(closing->getStencil()->textureName(), c.picture);
        EXPECT_NEAR(closing->getStencil()->getScaleX(), 2.13f, 1e-4);
        EXPECT_NEAR(closing->getStencil()->getPosition().x, 320, 1e-3);
        EXPECT_NEAR(closing->getStencil()->getPosition().y, 568, 1e-3);
        ticks(21);
        EXPECT_GT(closing->getStencil()->getScaleX(), 0.02f);  // still closing at 0.35 s
        EXPECT_EQ(top->getChildByTag(kelpo::kTagBlackCover), nullptr);
        ticks(1);
        EXPECT_NEAR(closing->getStencil()->getScaleX(), 0.01065f, 1e-5);
        EXPECT_NEAR(closing->getStencil()->getScaleY(), 0.01065f, 1e-5);
        EXPECT_NE(top->getChildByTag(kelpo::kTagBlackCover), nullptr);
        ticks(30);

        eng::NotificationCenter::instance().postNotification("Game_End");
        director().popScene();
        EXPECT_EQ(top->getChildByTag(kelpo::kTagIrisClosing), nullptr);
        auto* opening = dynamic_cast<eng::ClippingNode*>(top->getChildByTag(kelpo::kTagIrisOpening));
        ASSERT_NE(opening, nullptr);
        ASSERT_NE(opening->getStencil(), nullptr);
        EXPECT_TRUE(opening->isInverted());
        EXPECT_EQ(opening->getStencil()->textureName(), c.picture);
        EXPECT_NEAR(opening->getStencil()->getScaleX(), 0.0213f, 1e-5);
        ticks(11);
        EXPECT_NEAR(opening->getStencil()->getScaleX(), 1.095f, 1e-3);  // 11 of 21.6 ticks
        director().reset();
    }
}

TEST_F(TitleSceneTest, CreaturesAreTheFirstFourThenDrawnFromTheFirstThree) {
    const std::string firstFour[] = {"ALL_FISH_BASE_KATSUO.png", "ALL_FISH_BASE_SANMA.png",
                                     "ALL_FISH_BASE_YARIIKA.png", "ALL_FISH_BASE_MADAKO.png"};
    Kelpo_Top* top = start();
    ticks(60);
    for (int i = 0; i < 4; ++i) {
        eng::Node* holder = top->getChildByTag(kelpo::kTagCreatureFirst + i);
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->getOpacity(), 0);
        EXPECT_EQ(texture(holder, kelpo::kTagCreaturePicture), firstFour[i]);
    }
    // Three creatures viewed are fewer than four: the draws stay among the first three.
    for (int viewed : {5, 9, 30}) store().setIntegerForKey(key("SYS_GET_CHARA_DSP_NEW_%02d_FLG", viewed), 2);
    for (int round = 0; round < 5; ++round) {
        ASSERT_NO_FATAL_FAILURE(playAndReturn(top));
        for (int i = 0; i < 4; ++i) {
            eng::Node* holder = top->getChildByTag(kelpo::kTagCreatureFirst + i);
            EXPECT_EQ(holder->getOpacity(), 0);
            const std::string picture = texture(holder, kelpo::kTagCreaturePicture);
            EXPECT_TRUE(picture == firstFour[0] || picture == firstFour[1] || picture == firstFour[2]) << picture;
            EXPECT_EQ(holder->textureName().rfind("PyPaper100", 0), 0u) << holder->textureName();
        }
    }
}

// A viewed mark counts only on a caught creature, as the aquarium and the picture book read it:
// four marks without their caught flags (a damaged store) leave the draws among the first three.
TEST_F(TitleSceneTest, ViewedMarksCountOnlyOnCaughtCreatures) {
    const std::set<std::string> firstThree = {"ALL_FISH_BASE_KATSUO.png", "ALL_FISH_BASE_SANMA.png",
                                              "ALL_FISH_BASE_YARIIKA.png"};
    const std::set<std::string> viewedFour = {"ALL_FISH_BASE_MAAJI.png", "ALL_FISH_BASE_SUKESOUDARA.png",
                                              "ALL_FISH_BASE_KAWAHAGI.png", "ALL_FISH_BASE_SHIROUO.png"};
    Kelpo_Top* top = start();
    ticks(60);
    const int viewed[] = {5, 9, 17, 30};
    for (int v : viewed) store().setIntegerForKey(key("SYS_GET_CHARA_DSP_NEW_%02d_FLG", v), 2);
    for (const bool caught : {false, true}) {
        SCOPED_TRACE(caught ? "caught" : "never caught");
        if (caught)
            for (int v : viewed) store().setIntegerForKey(key("SYS_GET_CHARA_GET_%02d_FLG", v), 1);
        const std::set<std::string>& expected = caught ? viewedFour : firstThree;
        for (int round = 0; round < 3; ++round) {
            ASSERT_NO_FATAL_FAILURE(playAndReturn(top));
            for (int i = 0; i < 4; ++i) {
                const std::string picture =
                    texture(top->getChildByTag(kelpo::kTagCreatureFirst + i), kelpo::kTagCreaturePicture);
                EXPECT_TRUE(expected.count(picture)) << picture;
            }
        }
    }
}

TEST_F(TitleSceneTest, SwitchingPanelsKeepsTheBaseAndReplacesTheContents) {
    Kelpo_Top* top = start();
    top->SETT_EVENT(0);
    ASSERT_NE(top->getChildByTag(401), nullptr);
    EXPECT_EQ(top->getChildByTag(401)->getOpacity(), 0);  // pops in
    EXPECT_NE(top->getChildByTag(409), nullptr);
    EXPECT_NE(top->getChildByTag(883), nullptr);
    ticks(10);
    top->HELP_EVENT(top->getOpenPanel());
    EXPECT_EQ(top->getOpenPanel(), 2);
    EXPECT_EQ(top->getChildByTag(401)->getOpacity(), 255);  // shown at once
    EXPECT_EQ(top->getChildByTag(409), nullptr);
    EXPECT_EQ(top->getChildByTag(450), nullptr);
    EXPECT_EQ(top->getChildByTag(883), nullptr);
    EXPECT_NE(top->getChildByTag(882), nullptr);
    EXPECT_NE(top->getChildByTag(407), nullptr);
    top->HELP_EVENT(2);  // already open: ignored
    EXPECT_NE(top->getChildByTag(407), nullptr);
}

TEST_F(TitleSceneTest, DamagedLanguageTypeStillBuildsWithTheFourthPictures) {
    store().setIntegerForKey("only_one_start_flg", 1);
    store().setIntegerForKey("setting_lang_type", 9);
    store().setIntegerForKey("push_local_time", 7);
    Kelpo_Top* top = start();
    EXPECT_EQ(texture(top, 260), "TtLogo9100.png");  // no such picture: the stand-in shows
    top->SETT_EVENT(0);
    EXPECT_EQ(texture(top, 409), "MmStBg4000.png");
    EXPECT_EQ(top->getChildByTag(559)->getOpacity(), 255);  // an unlisted delay marks OFF
    EXPECT_EQ(top->getChildByTag(573)->getOpacity(), 255);  // and the fourth language
}

// The interstitial's close resets the menu; with a panel still up the reset takes the panel down,
// so opening it again builds one copy and its close button removes it all.
TEST_F(TitleSceneTest, InterstitialClosedOverAnOpenPanelTakesThePanelDown) {
    const struct {
        int panel;
        int closeTag;
        std::vector<int> tags;  // a sample of the panel's nodes
    } panels[] = {
        {1, 883, {409, 440, 540, 640, 450, 559, 750, 720, 721, 722, 470, 573}},
        {2, 882, {407}},
        {3, 884, {408, 413, 420, 426, 430, 436}},
    };
    for (const auto& p : panels) {
        SCOPED_TRACE(p.panel);
        Kelpo_Top* top = start();
        auto open = [&] {
            if (p.panel == 1) top->SETT_EVENT(top->getOpenPanel());
            else if (p.panel == 2) top->HELP_EVENT(top->getOpenPanel());
            else top->VTRL_EVENT(top->getOpenPanel());
        };
        open();
        ticks(10);
        top->Adfpop_close();
        EXPECT_EQ(top->getOpenPanel(), 0);
        EXPECT_EQ(top->getPanelShown(), 0);
        for (int tag : p.tags) EXPECT_EQ(count(top, tag), 0) << tag;
        for (int tag : {400, 401, 882, 883, 884}) EXPECT_EQ(count(top, tag), 0) << tag;
        ticks(40);  // the iris opens

        open();
        ticks(10);
        for (int tag : p.tags) EXPECT_EQ(count(top, tag), 1) << tag;
        EXPECT_EQ(count(top, p.closeTag), 1);
        if (p.panel == 1) top->GO_SETT_CLOSE();
        else if (p.panel == 2) top->GO_HELP_CLOSE();
        else top->GO_VTRL_CLOSE();
        ticks(30);
        for (int tag : p.tags) EXPECT_EQ(count(top, tag), 0) << tag;
        for (int tag : {400, 401, p.closeTag}) EXPECT_EQ(count(top, tag), 0) << tag;
        director().reset();
    }
}

// Every language-dependent picture is swapped in place, on the same node, by a language change.
TEST_F(TitleSceneTest, LanguageChangeSwapsEveryPicture) {
    struct {
        int from, button;
        const char *settings, *close, *checkOn, *checkOff, *on, *off, *minutes, *hours, *logoBack, *logoFront,
            *touchToStart;
    } cases[] = {
        {2, 0, "MmStBg1000.png", "MmClose1000.png", "MmStBtnC1000.png", "MmStBtnC1001.png", "MmStBtnA1100.png",
         "MmStBtnA1101.png", "MmStBtnA1300.png", "MmStBtnA1301.png", "TtLogo1100.png", "TtLogo1000.png",
         "TtStart1000.png"},
        {1, 1, "MmStBg2000.png", "MmClose2000.png", "MmStBtnC2000.png", "MmStBtnC2001.png", "MmStBtnA2100.png",
         "MmStBtnA2101.png", "MmStBtnA2300.png", "MmStBtnA2301.png", "TtLogo2100.png", "TtLogo2000.png",
         "TtStart2000.png"},
        {2, 2, "MmStBg3000.png", "MmClose3000.png", "MmStBtnC3000.png", "MmStBtnC3001.png", "MmStBtnA3100.png",
         "MmStBtnA3101.png", "MmStBtnA3300.png", "MmStBtnA3301.png", "TtLogo3100.png", "TtLogo3000.png",
         "TtStart3000.png"},
        {2, 3, "MmStBg4000.png", "MmClose4000.png", "MmStBtnC4000.png", "MmStBtnC4001.png", "MmStBtnA4100.png",
         "MmStBtnA4101.png", "MmStBtnA4300.png", "MmStBtnA4301.png", "TtLogo4100.png", "TtLogo4000.png",
         "TtStart4000.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        store().setIntegerForKey("only_one_start_flg", 1);
        store().setIntegerForKey("setting_lang_type", c.from);
        Kelpo_Top* top = start();
        ticks(60);
        top->SETT_EVENT(0);
        ticks(10);
        // Remember the nodes: a swap keeps them.
        std::vector<std::pair<int, eng::Node*>> nodes;
        for (int tag : {409, 721, 722, 640, 641, 642, 643, 659, 750, 753, 754, 758, 260, 261, 300})
            nodes.emplace_back(tag, top->getChildByTag(tag));
        top->ChangeLanguageSetting_LATER(c.button);
        for (const auto& [tag, node] : nodes) EXPECT_EQ(top->getChildByTag(tag), node) << tag;
        EXPECT_EQ(stored("setting_lang_type"), c.button + 1);
        EXPECT_EQ(texture(top, 409), c.settings);
        ASSERT_NE(top->getChildByTag(kelpo::kTagCloseSettings), nullptr);
        for (eng::Node* state : top->getChildByTag(kelpo::kTagCloseSettings)->getChildren())
            EXPECT_EQ(state->textureName(), c.close);
        EXPECT_EQ(texture(top, 721), c.checkOn);
        EXPECT_EQ(texture(top, 722), c.checkOff);
        EXPECT_EQ(texture(top, 640), c.on);
        EXPECT_EQ(texture(top, 642), c.on);
        EXPECT_EQ(texture(top, 641), c.off);
        EXPECT_EQ(texture(top, 643), c.off);
        EXPECT_EQ(texture(top, 659), c.off);
        for (int tag = 750; tag <= 753; ++tag) EXPECT_EQ(texture(top, tag), c.minutes) << tag;
        for (int tag = 754; tag <= 758; ++tag) EXPECT_EQ(texture(top, tag), c.hours) << tag;
        EXPECT_EQ(texture(top, 260), c.logoBack);
        EXPECT_EQ(texture(top, 261), c.logoFront);
        EXPECT_EQ(texture(top, 300), c.touchToStart);
        director().reset();
    }
}

// The credit lines at 640 x 960: seven lines 28.75 apart from y 483.66 down to 311.14, text of
// size 15.62 in (145, 124, 124) starting at x 81.5, each under a 477 x 15.62 hit area.
TEST_F(TitleSceneTest, CreditLinesAt640x960) {
    director().setWinSize({640, 960});
    Kelpo_Top* top = start();
    ticks(60);
    top->VTRL_EVENT(0);
    const float y[] = {483.66f, 454.91f, 426.15f, 397.40f, 368.65f, 339.90f, 311.14f};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        auto* text = dynamic_cast<eng::Label*>(top->getChildByTag(kelpo::kTagCreditTextFirst + i));
        ASSERT_NE(text, nullptr);
        EXPECT_NEAR(text->getPosition().x, 81.5f, 1e-3);
        EXPECT_NEAR(text->getPosition().y, y[i], 0.01f);
        EXPECT_NEAR(text->getFontSize(), 15.62f, 0.01f);
        EXPECT_EQ(text->getFontName(), "Helvetica");
        EXPECT_EQ(text->getColor(), (eng::Color3B{145, 124, 124}));
        EXPECT_EQ(text->getAnchorPoint(), eng::Vec2(0, 0.5f));
        EXPECT_FALSE(text->text().empty());
        eng::Node* hit = top->getChildByTag(kelpo::kTagCreditHitFirst + i);
        ASSERT_NE(hit, nullptr);
        EXPECT_NEAR(hit->getPosition().x, 320, 1e-3);
        EXPECT_NEAR(hit->getPosition().y, y[i], 0.01f);
        EXPECT_NEAR(hit->getScaleX(), 4.77f, 1e-4);
        EXPECT_NEAR(hit->getScaleY(), 0.1562f, 1e-4);
        EXPECT_EQ(hit->getOpacity(), 0);
    }
    EXPECT_EQ(top->getChildByTag(kelpo::kTagCreditTextFirst + 7), nullptr);
    // The maker's page button at (0.61w, top + 3 x 162): top = 0.12h + 0.085w = 169.6.
    ASSERT_NE(top->getChildByTag(kelpo::kTagMakerButton), nullptr);
    EXPECT_NEAR(top->getChildByTag(kelpo::kTagMakerButton)->getPosition().x, 390.4f, 1e-3);
    EXPECT_NEAR(top->getChildByTag(kelpo::kTagMakerButton)->getPosition().y, 655.6f, 1e-3);
}

}  // namespace
