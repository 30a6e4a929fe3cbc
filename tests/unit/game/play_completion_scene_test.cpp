// The congratulation panel in the running aquarium: opened on the way back from the picture book
// or at setup, waiting for a level-up due at the same setup, and what closing it sets.
#include <gtest/gtest.h>

#include <climits>

#include "engine/nodes/ControlButton.h"
#include "game/play/play_tags.h"
#include "tests/unit/game/play_scene_fixture.h"

namespace {

using namespace kelpo::play;

class CompletionSceneTest : public testsupport::PlaySceneTest {
protected:
    void SetUp() override {
        PlaySceneTest::SetUp();
        for (int i = 0; i < kelpo::kCreatureCount; ++i) {
            set(key("SYS_GET_CHARA_GET_%02d_FLG", i), 1);
            set(key("SYS_GET_CHARA_DSP_NEW_%02d_FLG", i), 2);
        }
    }
    static bool panelOpen(KelpoPlay* play) { return play->getChildByTag(kTagCongPanel) != nullptr; }
    static eng::ControlButton* closeButton(KelpoPlay* play) {
        return dynamic_cast<eng::ControlButton*>(play->getChildByTag(kTagCongClose));
    }
    static void visitBook(KelpoPlay* play) {
        tap(play->getChildByTag(kTagBookHitArea)->getPosition());
    }
    void closeBook() {
        eng::NotificationCenter::instance().postNotification("Zukan_End");
        director().popScene();
    }
};

TEST_F(CompletionSceneTest, TheLastDetailViewedOpensThePanelOnTheWayBack) {
    set("SYS_GET_CHARA_DSP_NEW_30_FLG", 1);  // caught, detail not yet viewed
    KelpoPlay* play = start();
    seconds(1);
    EXPECT_FALSE(panelOpen(play));
    visitBook(play);
    seconds(1);
    set("SYS_GET_CHARA_DSP_NEW_30_FLG", 2);
    closeBook();
    ASSERT_TRUE(panelOpen(play));
    EXPECT_EQ(play->progress().NOW_CONGRATURATION_LOCK, 1);
    seconds(1);  // the opening wipe is over; the panel keeps the touches off
    EXPECT_FALSE(play->isTouchEnabled());
    EXPECT_FALSE(closeButton(play)->isEnabled());
    seconds(2.2);
    ASSERT_TRUE(closeButton(play)->isEnabled());
    tap(closeButton(play)->getPosition());
    EXPECT_EQ(stored("SYS_GAME_ALL_CLEAR_FLG"), 1);
    EXPECT_EQ(play->modes().SYS_GAME_ALL_CLEAR_FLG, 1);
    EXPECT_EQ(play->progress().NOW_CONGRATURATION_LOCK, 0);
    EXPECT_TRUE(play->isTouchEnabled());
    EXPECT_EQ(closeButton(play), nullptr);
    EXPECT_EQ(play->getChildByTag(kTagBookMedal)->getOpacity(), 255);
    seconds(0.2);
    EXPECT_FALSE(panelOpen(play));
    // Never again: another visit comes back to the plain aquarium.
    visitBook(play);
    seconds(1);
    closeBook();
    EXPECT_FALSE(panelOpen(play));
}

TEST_F(CompletionSceneTest, FireworksGoOffOnlyWhileThePanelIsOpen) {
    KelpoPlay* play = start();
    ASSERT_TRUE(panelOpen(play));
    auto emitters = [&] {
        int n = 0;
        for (eng::Node* child : play->getChildren()) n += child->getZOrder() >= 70600 && child->getZOrder() <= 70611;
        return n;
    };
    seconds(3.1);  // A at 3.0, B at 2.1, C at 2.7, D at 2.2, E at 2.9: ten bursts, the first ended
    EXPECT_GE(emitters(), 6);
    tap(closeButton(play)->getPosition());
    seconds(3);  // bursts already started finish on their own (emission 0.6 s, life with the preset variance); none new
    EXPECT_EQ(emitters(), 0);
    seconds(4);
    EXPECT_EQ(emitters(), 0);
}

TEST_F(CompletionSceneTest, ALevelUpDueAtTheSameSetupWins) {
    set("SYS_CTRL_NOW_MY_POINT", 60);
    KelpoPlay* play = start();
    EXPECT_NE(play->getChildByTag(kTagLevelUpTitle), nullptr);
    EXPECT_FALSE(panelOpen(play));
    EXPECT_EQ(stored("SYS_GAME_ALL_CLEAR_FLG"), -99);
}

// An all clear flag the game never writes reads as not yet clear everywhere: with every creature
// viewed the panel opens, and closing it stores 1 (2 used to leave the player at 100 % for good).
TEST_F(CompletionSceneTest, AnAllClearFlagTheGameNeverWritesStillCompletes) {
    for (int flag : {2, -1, INT_MAX}) {
        SCOPED_TRACE(flag);
        director().reset();
        set("SYS_GAME_ALL_CLEAR_FLG", flag);
        KelpoPlay* play = start();
        ASSERT_TRUE(panelOpen(play));
        seconds(3.5);
        ASSERT_TRUE(closeButton(play)->isEnabled());
        tap(closeButton(play)->getPosition());
        EXPECT_EQ(stored("SYS_GAME_ALL_CLEAR_FLG"), 1);
    }
}

// Every creature caught is play beyond the tutorial: its flags count as finished, so the tutorial
// does not run again and the completion is not withheld.
TEST_F(CompletionSceneTest, TutorialFlagsOnAStoreWithEveryCreatureCountAsFinished) {
    set("TUTORIAL_MODE_FLG", 1);
    set("TUTORIAL_COMP_FLG", 0);
    KelpoPlay* play = start();
    EXPECT_EQ(play->modes().TUTORIAL_MODE_FLG, 0);
    EXPECT_EQ(stored("TUTORIAL_COMP_FLG"), 1);
    EXPECT_TRUE(panelOpen(play));
}

// The completion needs all 31 caught and viewed. The last creature's flags before the visit and
// the new flag the picture book leaves: a viewed flag without its caught flag does not count, and
// a new flag the game never writes on a caught creature reads as not yet viewed, so viewing it
// still completes the game.
TEST_F(CompletionSceneTest, OnlyCaughtAndViewedCreaturesCompleteTheGame) {
    struct {
        const char* what;
        int caught, before, after;
        bool opens;
    } cases[] = {
        {"caught, viewed in the visit", 1, 1, 2, true},
        {"never caught, flag 2", 0, 2, 2, false},
        {"caught, flag 3 (read as new), viewed in the visit", 1, 3, 2, true},
        {"caught, flag 3, not viewed", 1, 3, 3, false},
        {"caught, flag -4, viewed in the visit", 1, -4, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        director().reset();
        set("SYS_GET_CHARA_GET_30_FLG", c.caught);
        set("SYS_GET_CHARA_DSP_NEW_30_FLG", c.before);
        KelpoPlay* play = start();
        seconds(1);
        EXPECT_FALSE(panelOpen(play));
        EXPECT_EQ(play->getChildByTag(kTagBookNewBadge)->getOpacity(), c.caught && c.before != 2 ? 255 : 0);
        visitBook(play);
        seconds(1);
        set("SYS_GET_CHARA_DSP_NEW_30_FLG", c.after);
        closeBook();
        EXPECT_EQ(panelOpen(play), c.opens);
    }
}

// Completing takes the day's tweet bonus with it, also in review mode where its badge is hidden.
TEST_F(CompletionSceneTest, CompletionTakesTheDaysTweetBonusInEitherMode) {
    for (int review : {0, 1}) {
        SCOPED_TRACE(review);
        director().reset();
        set("APL_JUDGE_MODE", review);
        set("TODAY_SEND_COMP_TWITTER", 0);
        KelpoPlay* play = start(false);
        ASSERT_TRUE(panelOpen(play));
        EXPECT_EQ(stored("TODAY_SEND_COMP_TWITTER"), 1);
        EXPECT_EQ(play->tweetBonus().TODAY_SEND_COMP_TWITTER, 1);
    }
}

}  // namespace
