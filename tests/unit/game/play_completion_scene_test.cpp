// The congratulation panel in the running aquarium: opened on the way back from the picture book
// or at setup, waiting for a level-up due at the same setup, and what closing it sets.
#include <gtest/gtest.h>

#include "engine/nodes/ControlButton.h"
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

TEST_F(CompletionSceneTest, NoPanelWhileTheTutorialRuns) {
    set("TUTORIAL_MODE_FLG", 1);
    set("TUTORIAL_COMP_FLG", 0);
    KelpoPlay* play = start();
    EXPECT_FALSE(panelOpen(play));
}

}  // namespace
