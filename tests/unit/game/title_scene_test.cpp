// The title scene's return from the aquarium, panel switching and damaged settings, on the null
// renderer with a real store.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/nodes/Sprite.h"
#include "engine/store/UserDefault.h"
#include "game/data/Kelpo_Data.h"
#include "game/title/Kelpo_Top.h"

namespace {

class TitleSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("kelpo_title_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        ASSERT_TRUE(store().open((dir_ / "store.sqlite").string()));
        director().reset();
        director().setWinSize({640, 1136});
    }
    void TearDown() override {
        director().reset();
        eng::NotificationCenter::instance().removeEverything();
        store().close();
        std::filesystem::remove_all(dir_);
    }
    static eng::Director& director() { return eng::Director::instance(); }
    static eng::UserDefault& store() { return eng::UserDefault::instance(); }
    static int stored(const char* key) { return store().getIntegerForKey(key, -99); }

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
    static std::string texture(eng::Node* parent, int tag) {
        eng::Node* n = parent->getChildByTag(tag);
        return n ? n->textureName() : "(none)";
    }

    std::filesystem::path dir_;
};

TEST_F(TitleSceneTest, ReturnWithTheSkipFlagOpensTheIrisAtOnceAndClearsTheFlag) {
    Kelpo_Top* top = start();
    store().setIntegerForKey("ADFURI_POP_SKIP_FLG", 1);
    eng::NotificationCenter::instance().postNotification("Game_End");
    EXPECT_NE(top->getChildByTag(30001), nullptr);
    EXPECT_EQ(stored("ADFURI_POP_SKIP_FLG"), 0);
    EXPECT_EQ(stored("NOW_ANDROI_POP_AD_FLG"), 0);  // no interstitial was shown
    ticks(25);                                      // the 0.36 s iris
    EXPECT_EQ(top->getChildByTag(30001), nullptr);
    EXPECT_EQ(top->getPlayStartFlag(), 0);
}

TEST_F(TitleSceneTest, ReturnWithoutTheSkipFlagWaitsForTheInterstitial) {
    Kelpo_Top* top = start();
    eng::NotificationCenter::instance().postNotification("Game_End");
    EXPECT_EQ(stored("NOW_ANDROI_POP_AD_FLG"), 1);
    EXPECT_EQ(top->getChildByTag(30001), nullptr);
    top->Adfpop_close();
    EXPECT_NE(top->getChildByTag(30001), nullptr);
    ticks(25);
    EXPECT_EQ(stored("NOW_ANDROI_POP_AD_FLG"), 0);
    EXPECT_EQ(top->getChildByTag(30001), nullptr);
}

TEST_F(TitleSceneTest, ReturnInReviewModeShowsNoInterstitialAndIgnoresItsClose) {
    store().setIntegerForKey("APL_JUDGE_MODE", 1);
    Kelpo_Top* top = start();
    eng::NotificationCenter::instance().postNotification("Game_End");
    EXPECT_EQ(stored("NOW_ANDROI_POP_AD_FLG"), 0);
    EXPECT_NE(top->getChildByTag(30001), nullptr);
    ticks(25);
    top->Adfpop_close();  // nothing in review mode
    EXPECT_EQ(top->getChildByTag(30001), nullptr);
}

TEST_F(TitleSceneTest, CreaturesAreTheFirstFourThenDrawnFromTheFirstThree) {
    Kelpo_Top* top = start();
    Kelpo_Data catalogue;
    catalogue.Init_Name_Array();
    for (int i = 0; i < 4; ++i) {
        eng::Node* holder = top->getChildByTag(250 + i);
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->getOpacity(), 0);
        EXPECT_EQ(texture(holder, 1), catalogue.GET_File_NAME_O(i));
    }
    store().setIntegerForKey("ADFURI_POP_SKIP_FLG", 1);
    for (int round = 0; round < 5; ++round) {
        eng::NotificationCenter::instance().postNotification("Game_End");
        for (int i = 0; i < 4; ++i) {
            const std::string picture = texture(top->getChildByTag(250 + i), 1);
            EXPECT_TRUE(picture == catalogue.GET_File_NAME_O(0) || picture == catalogue.GET_File_NAME_O(1) ||
                        picture == catalogue.GET_File_NAME_O(2))
                << picture;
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

}  // namespace
