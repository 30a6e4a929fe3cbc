// The level-up panel in the running aquarium: the level table through stored points and catches,
// what the panel offers and shows, the choice with its landing and re-check, and the limits.
#include <gtest/gtest.h>

#include "engine/nodes/ControlButton.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "game/play/play_tags.h"
#include "game/play/rules/levelup_panel.h"
#include "tests/unit/game/play_scene_fixture.h"

namespace {

using namespace kelpo::play;

// Feeds points to a running aquarium through stored totals and caught creatures, then checks the
// panel, the labels and the levels written back. The main level is speed plus rarity minus 1, from
// 1 to 9, and the stored points are a running total that a choice does not reduce. Reaching a
// threshold opens the panel and takes the lock. Pressing a button raises one upgrade when its star
// lands, and then the total is checked again, so the panel may reopen at once.
class LevelUpSceneTest : public testsupport::PlaySceneTest {
protected:
    static bool panelOpen(KelpoPlay* play) { return play->getChildByTag(kTagLevelUpTitle) != nullptr; }
    static eng::ControlButton* button(KelpoPlay* play, int tag) {
        return dynamic_cast<eng::ControlButton*>(play->getChildByTag(tag));
    }
    // A missing label gives "?", so it cannot pass for the empty text expected at main level 9.
    static std::string pointsLabel(KelpoPlay* play) {
        auto* label = dynamic_cast<eng::Label*>(play->getChildByTag(kTagPointsLabel));
        return label ? label->getString() : "?";
    }
    // Waits for the buttons, presses speed if it is offered, else rarity, and lets the star land.
    void choose(bool speed) {
        // The buttons become enabled between 2.1 s and 2.3 s after the panel opens; an earlier tap
        // is ignored.
        seconds(2.3);
        const kelpo::LevelUpPanelLayout p = kelpo::levelUpPanelLayout(640, 1136, 0);
        tap(speed ? p.speedButton : p.rareButton);
        // Covers the star's flight of about 0.6 s, the landing that stores the level and the check
        // that follows it.
        seconds(0.7);
    }
};

TEST_F(LevelUpSceneTest, EachMainLevelIsReachedAtItsTotal) {
    // Totals at which main levels 2..9 are reached; the levels held just before.
    struct Row { int speed, rare, reachedAt; };
    // With {2, 1, 170} the main level is 2 and the start total 160: 9 points give 169, 1 more
    // gives 170 and opens the panel. The choice leads to level 3 with "0/230pt", as the next
    // threshold is 400.
    const Row rows[] = {{1, 1, 50},   {2, 1, 170},  {3, 1, 400},  {4, 1, 780},
                        {5, 1, 1290}, {5, 2, 1920}, {5, 3, 2760}, {5, 4, 3760}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.reachedAt);
        set("SYS_CTRL_SPEED_LVL", r.speed);
        set("SYS_CTRL_RARE_LVL", r.rare);
        set("SYS_CTRL_NOW_MY_POINT", r.reachedAt - 10);
        // The rows share one store, so the creature records of the previous row are reset before
        // the next aquarium is built.
        for (int slot = 0; slot < kelpo::kSlotCount; ++slot) set(key("BORN_NO_KEY_%02d", slot), -1);
        KelpoPlay* play = start();
        ASSERT_FALSE(panelOpen(play));
        catchCreature(play, 0, 8);  // 9 points: one short
        EXPECT_FALSE(panelOpen(play));
        EXPECT_EQ(play->progress().LEVEL_UP_EVT_LOCK, 0);
        catchCreature(play, 1, 0);  // 1 point: reached
        ASSERT_TRUE(panelOpen(play));
        EXPECT_EQ(play->progress().LEVEL_UP_EVT_LOCK, 1);
        const int main = r.speed + r.rare - 1;
        choose(r.speed < 5);
        EXPECT_FALSE(panelOpen(play));
        EXPECT_EQ(play->progress().SYS_CTRL_MAIN_LVL, main + 1);
        EXPECT_EQ(stored("SYS_CTRL_SPEED_LVL") + stored("SYS_CTRL_RARE_LVL") - 1, main + 1);
        EXPECT_EQ(stored("SYS_CTRL_NOW_MY_POINT"), r.reachedAt);
        EXPECT_EQ(pointsLabel(play), main + 1 == 9 ? "" : "0/" + std::to_string(play->progress().NEX_LEVEL_NEED_POINT) + "pt");
        EXPECT_EQ(play->getChildByTag(kTagLevelMax)->getOpacity(), main + 1 == 9 ? 255 : 0);
    }
}

// Below main level 9 the points label pops the main level's digits after either landing; at 9 it
// does not, and only the rarity landing pops them itself.
TEST_F(LevelUpSceneTest, AtTheTopLevelOnlyTheRarityLandingPopsTheDigits) {
    struct Row { int speed, rare; bool pressSpeed, pops; };
    // Both rows go from main level 8 (4 + 5 - 1) to 9, so the landing differs only in the button
    // pressed.
    for (const Row& r : {Row{4, 5, true, false}, Row{5, 4, false, true}}) {
        SCOPED_TRACE(r.pressSpeed ? "speed" : "rarity");
        set("SYS_CTRL_SPEED_LVL", r.speed);
        set("SYS_CTRL_RARE_LVL", r.rare);
        set("SYS_CTRL_NOW_MY_POINT", 3760 - 1);  // one point short of main level 9
        for (int slot = 0; slot < kelpo::kSlotCount; ++slot) set(key("BORN_NO_KEY_%02d", slot), -1);
        KelpoPlay* play = start();
        catchCreature(play, 0, 0);
        ASSERT_TRUE(panelOpen(play));
        seconds(2.3);
        const kelpo::LevelUpPanelLayout p = kelpo::levelUpPanelLayout(640, 1136, 0);
        tap(r.pressSpeed ? p.speedButton : p.rareButton);
        seconds(0.65);  // the star landed 0.05 s ago; a pop lasts 0.15 s
        ASSERT_EQ(play->progress().SYS_CTRL_MAIN_LVL, 9);
        eng::Node* tens = play->getChildByTag(kTagLevelTens);
        const float during = tens->getScale();
        seconds(0.5);
        // Measured once the pop is over, so the check compares the digit with its own resting size
        // and needs no fixed scale.
        const float resting = tens->getScale();
        if (r.pops) EXPECT_GT(during, 1.2f * resting);
        else EXPECT_FLOAT_EQ(during, resting);
    }
}

TEST_F(LevelUpSceneTest, OvershootCarriesIntoTheNextLevel) {
    set("SYS_CTRL_NOW_MY_POINT", 45);
    KelpoPlay* play = start();
    // 45 + 10 is 55: the label stops at 50/50 while the panel is open, and after the choice the 5
    // left over count towards the 120 between 50 and 170.
    catchCreature(play, 0, 9);  // 10 points
    ASSERT_TRUE(panelOpen(play));
    EXPECT_EQ(pointsLabel(play), "50/50pt");
    choose(true);
    EXPECT_EQ(stored("SYS_CTRL_SPEED_LVL"), 2);
    EXPECT_EQ(pointsLabel(play), "5/120pt");
    EXPECT_EQ(play->progress().NEX_LEVEL_NEED_POINT, 120);
}

TEST_F(LevelUpSceneTest, ALargeGainOpensThePanelAgainAfterTheChoice) {
    set("SYS_CTRL_NOW_MY_POINT", 0);
    KelpoPlay* play = start();
    catchCreature(play, 0, 30);  // 999: levels 2 to 5 reached at once
    ASSERT_TRUE(panelOpen(play));
    choose(false);
    EXPECT_EQ(play->progress().SYS_CTRL_MAIN_LVL, 2);
    EXPECT_TRUE(panelOpen(play));  // the re-check after the landing
    EXPECT_EQ(play->progress().LEVEL_UP_EVT_LOCK, 1);
    choose(false);
    EXPECT_EQ(play->progress().SYS_CTRL_MAIN_LVL, 3);
    EXPECT_EQ(stored("SYS_CTRL_RARE_LVL"), 3);
    // Rarity is at 3 and speed at 1 here; two speed choices give 3 + 3 - 1 = 5, the highest level
    // that 999 points reach, as the next one needs 1290.
    choose(true);
    choose(true);
    EXPECT_EQ(play->progress().SYS_CTRL_MAIN_LVL, 5);
    EXPECT_FALSE(panelOpen(play));  // 999 - 780 = 219 of 510
    EXPECT_EQ(pointsLabel(play), "219/510pt");
}

TEST_F(LevelUpSceneTest, AnUpgradeAtFiveIsNeitherShownNorUsable) {
    set("SYS_CTRL_SPEED_LVL", 5);
    set("SYS_CTRL_RARE_LVL", 3);
    set("SYS_CTRL_NOW_MY_POINT", 2760 - 1);
    set("setting_lang_type", 2);
    KelpoPlay* play = start();
    catchCreature(play, 0, 0);
    ASSERT_TRUE(panelOpen(play));
    auto* title = dynamic_cast<eng::Sprite*>(play->getChildByTag(kTagLevelUpTitle));
    EXPECT_NE(title->textureName().find("100.png"), std::string::npos) << title->textureName();
    seconds(2.3);
    eng::ControlButton* speed = button(play, kTagLevelUpSpeedButton);
    eng::ControlButton* rare = button(play, kTagLevelUpRareButton);
    EXPECT_EQ(speed->getOpacity(), 0);
    EXPECT_FALSE(speed->isEnabled());
    EXPECT_EQ(play->getChildByTag(kTagLevelUpSpeedStar)->getOpacity(), 0);
    EXPECT_EQ(rare->getOpacity(), 255);
    EXPECT_TRUE(rare->isEnabled());
    auto* rareLabel = dynamic_cast<eng::Label*>(play->getChildByTag(kTagLevelUpRareLabel));
    auto* speedLabel = dynamic_cast<eng::Label*>(play->getChildByTag(kTagLevelUpSpeedLabel));
    EXPECT_EQ(rareLabel->getString(), "Level3");
    EXPECT_EQ(speedLabel->getString(), "Level5");
    const kelpo::LevelUpPanelLayout p = kelpo::levelUpPanelLayout(640, 1136, 0);
    tap(p.speedButton);  // nothing there to press
    // Longer than a star's landing takes, so an accepted tap would have closed the panel by now.
    seconds(1);
    EXPECT_TRUE(panelOpen(play));
    EXPECT_EQ(stored("SYS_CTRL_SPEED_LVL"), 5);
}

TEST_F(LevelUpSceneTest, ButtonsWaitForTheirEnabling) {
    set("SYS_CTRL_NOW_MY_POINT", 49);
    KelpoPlay* play = start();
    catchCreature(play, 0, 0);
    seconds(2.1);  // shown, not yet enabled
    EXPECT_EQ(button(play, kTagLevelUpSpeedButton)->getOpacity(), 255);
    tap(kelpo::levelUpPanelLayout(640, 1136, 0).speedButton);
    // Brings the wait to 2.3 s. The first tap must not be kept for later: the level ends at 2,
    // raised by the second tap alone.
    seconds(0.2);
    EXPECT_TRUE(panelOpen(play));
    tap(kelpo::levelUpPanelLayout(640, 1136, 0).speedButton);
    seconds(0.7);
    EXPECT_FALSE(panelOpen(play));
    EXPECT_EQ(stored("SYS_CTRL_SPEED_LVL"), 2);
}

TEST_F(LevelUpSceneTest, APendingLevelUpOpensAgainAtSetup) {
    set("SYS_CTRL_NOW_MY_POINT", 60);  // reached, never chosen: the app left during the panel
    KelpoPlay* play = start();
    // No catch is needed: the setup itself compares the stored total with the threshold. After the
    // choice 60 - 50 leaves 10.
    EXPECT_TRUE(panelOpen(play));
    EXPECT_EQ(play->progress().LEVEL_UP_EVT_LOCK, 1);
    EXPECT_EQ(pointsLabel(play), "50/50pt");
    choose(true);
    EXPECT_EQ(pointsLabel(play), "10/120pt");
}

TEST_F(LevelUpSceneTest, MainLevelNineAtSetupShowsTheMaximum) {
    set("SYS_CTRL_SPEED_LVL", 5);
    set("SYS_CTRL_RARE_LVL", 5);
    set("SYS_CTRL_NOW_MY_POINT", 9000);
    KelpoPlay* play = start();
    EXPECT_FALSE(panelOpen(play));
    EXPECT_EQ(pointsLabel(play), "");
    EXPECT_EQ(play->getChildByTag(kTagLevelMax)->getOpacity(), 255);
    // 999 more points must open nothing, as both upgrades are at 5.
    catchCreature(play, 0, 30);
    EXPECT_FALSE(panelOpen(play));
}

}  // namespace
