// The aquarium scene on the null renderer with a real store, a seeded random source and a settable
// clock: catching, points, the waiting notice, leaving and coming back, arrows after the picture
// book, damaged stored values, tutorial step 4 and the gift badge.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/nodes/ControlButton.h"
#include "engine/resources/AnimationCache.h"
#include "game/play/play_tags.h"
#include "game/ui/EnemySprite.h"
#include "tests/unit/game/play_scene_fixture.h"

namespace {

using namespace kelpo::play;

// Each test writes stored values first, then calls start(), because the scene takes its levels,
// points, timers and modes from the store while it is set up. Touches go through the director's
// dispatcher and time moves with seconds(), so births, flights and animations run as in play.
// Results are read from three places that must agree: the nodes found by tag, the play object's
// state and the stored keys. Leaving the app is DeleteAllCharactor followed by STOP_TOTAL_TIMER,
// and coming back is KelpoEnterForeground.
class AquariumSceneTest : public testsupport::PlaySceneTest {
protected:
    // No tutorial step is stored (the picture-book button waits as in the tutorial's first steps),
    // and the review mode only at start(), so that a test can start without it.
    AquariumSceneTest() : PlaySceneTest({.tutorialStep = false, .reviewMode = false}) {}

    // Null when the slot has no node or the node is no EnemySprite, so the tests also use it to
    // ask whether a slot is empty.
    static EnemySprite* card(KelpoPlay* play, int slot) {
        return dynamic_cast<EnemySprite*>(play->getChildByTag(creatureTag(slot)));
    }
    // Sent to the dispatcher rather than to the scene, so a panel that takes the layer's touches
    // keeps them from the creatures here too.
    static void touchDown(eng::Vec2 p) { director().getTouchDispatcher()->touchBegan(p); }
    static void touchMove(eng::Vec2 p) { director().getTouchDispatcher()->touchMoved(p); }
    static void touchUp(eng::Vec2 p) { director().getTouchDispatcher()->touchEnded(p); }
    // A saved creature rebuilt at a chosen place, as a return to the aquarium would make it.
    static void placeCreature(KelpoPlay* play, int slot, int creature, eng::Vec2 at, int arrow = 1) {
        // The place is passed to neither call below, so it has to be in the store before the
        // creature is made. Slot 3 uses UDEF_SAVE_X_03 and UDEF_SAVE_Y_03.
        store().setFloatForKey(key("UDEF_SAVE_X_%02d", slot), at.x);
        store().setFloatForKey(key("UDEF_SAVE_Y_%02d", slot), at.y);
        play->Save_Born_Charactor(slot, creature, -1, arrow, 1);
        play->MakeCharactor_NO_EFFECT(slot, creature, -1, arrow, 1);
    }
};

// Nothing is touched during the run, so no slot is freed and the count may only grow until all
// sixteen are taken.
TEST_F(AquariumSceneTest, QueuedTimersFillTheSixteenSlotsOneAfterAnotherAndNoMore) {
    KelpoPlay* play = start();
    EXPECT_EQ(play->Check_Now_exist_Charactor_Num(), 0);
    std::vector<int> counts;
    // Nine samples, taken after 10, 20 and so on up to 90 seconds.
    for (int s = 0; s < 90; s += 10) {
        seconds(10);
        counts.push_back(play->Check_Now_exist_Charactor_Num());
    }
    for (size_t i = 1; i < counts.size(); ++i) EXPECT_GE(counts[i], counts[i - 1]);
    EXPECT_GT(counts.front(), 0);
    EXPECT_LT(counts.front(), 16);  // one after another, not all at once
    EXPECT_EQ(counts.back(), 16);
    for (int slot = 0; slot < 16; ++slot) {
        ASSERT_NE(card(play, slot), nullptr) << slot;
        // The stored creature number has to match the picture on screen, since a return rebuilds
        // the slot from the record and not from the node.
        EXPECT_EQ(stored(key("BORN_NO_KEY_%02d", slot)), card(play, slot)->GetPicNo());
    }
}

TEST_F(AquariumSceneTest, ATouchCatchesEveryCreatureUnderItOnceWithItsPointsAndMarks) {
    KelpoPlay* play = start();
    placeCreature(play, 3, 9, {300, 600});  // creature 09 is worth 10 points
    placeCreature(play, 4, 2, {310, 610});  // overlapping it; worth 3
    // The point lies 5 units from both centres each way, so one touch reaches both creatures: 10 +
    // 3 = 13 points, booked at the touch and not when the flight ends.
    touchDown({305, 605});
    EXPECT_EQ(play->catching().CHARA_DELETE_FLG[3], 1);
    EXPECT_EQ(play->catching().CHARA_DELETE_FLG[4], 1);
    EXPECT_EQ(stored("SYS_CTRL_NOW_MY_POINT"), 13);
    touchMove({306, 606});  // still over both: they are in flight and not caught again
    touchUp({306, 606});
    EXPECT_EQ(stored("SYS_CTRL_NOW_MY_POINT"), 13);
    EXPECT_EQ(play->getChildByTag(arrowTag(3)), nullptr);  // the arrow goes at once

    seconds(1.4);  // the longest flight is 1.3 s
    // The card stays in the scene while it flies, which is why the slot is checked only after the
    // longest flight is over.
    EXPECT_EQ(card(play, 3), nullptr);
    EXPECT_EQ(card(play, 4), nullptr);
    EXPECT_EQ(stored("SYS_GET_CHARA_GET_09_FLG"), 1);
    EXPECT_EQ(stored("SYS_GET_CHARA_DSP_NEW_09_FLG"), 1);
    EXPECT_EQ(stored("SYS_GET_CHARA_GET_02_FLG"), 1);
    // 2 × 100 / 31 is 6.45, stored as the whole number 6.
    EXPECT_EQ(stored("SYS_GET_CHARA_COMP_RARIO"), 6);  // 2 of 31
    // An emptied slot has its own marks, and they differ by key: -1 for the creature and URAOMOTE,
    // -2 for the paper and the arrow. The delete flag returns to 0 so that the next creature in
    // the slot can be caught.
    for (int slot : {3, 4}) {
        EXPECT_EQ(stored(key("BORN_NO_KEY_%02d", slot)), -1);
        EXPECT_EQ(stored(key("PAPER_NO_KEY_%02d", slot)), -2);
        EXPECT_EQ(stored(key("ARROW_FLG_KEY_%02d", slot)), -2);
        EXPECT_EQ(stored(key("URAOMOTE_FLG_KEY_%02d", slot)), -1);
        EXPECT_EQ(play->catching().CHARA_DELETE_FLG[slot], 0);
    }
    EXPECT_EQ(store().pendingCount(), 0u);  // the catch is durable when its flight ends
}

TEST_F(AquariumSceneTest, ASlideCatchesTheCreaturesItCrossesInTheOrderItReachesThem) {
    KelpoPlay* play = start();
    placeCreature(play, 5, 0, {120, 500});
    placeCreature(play, 6, 1, {320, 500});
    placeCreature(play, 7, 4, {520, 500});
    placeCreature(play, 8, 5, {320, 800});  // off the finger's way
    touchDown({20, 500});
    // Steps of 100 put the finger exactly on the centres at 120, 320 and 520, with a point between
    // or beyond them after each. Slot 8 lies 300 above the path.
    for (float x : {120.f, 220.f, 320.f, 420.f, 520.f, 620.f}) touchMove({x, 500});
    touchUp({620, 500});
    for (int slot : {5, 6, 7}) EXPECT_EQ(play->catching().CHARA_DELETE_FLG[slot], 1) << slot;
    EXPECT_EQ(play->catching().CHARA_DELETE_FLG[8], 0);
    // Creatures 0, 1 and 4 give 8 points together; creature 5 in slot 8 adds nothing.
    EXPECT_EQ(stored("SYS_CTRL_NOW_MY_POINT"), 1 + 2 + 5);
}

TEST_F(AquariumSceneTest, TheLastCreatureLeavingShowsTheWaitingNoticeAndReArmsItsSlot) {
    // Ordinary waits (5 s at the least) keep the timers out of the way meanwhile.
    for (int slot = 0; slot < 16; ++slot) store().setFloatForKey(key("COUNT_DOWN_TIMER_%02d", slot), -1);
    // The waits must be stored before this call, because setup reads them.
    KelpoPlay* play = start();
    eng::Node* notice = play->getChildByTag(kTagWaitingNotice);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getOpacity(), 255);  // nothing on screen at the start
    placeCreature(play, 0, 0, {200, 700});
    placeCreature(play, 1, 0, {400, 700});
    play->MakeCharactor(2);  // a new creature hides the notice
    EXPECT_EQ(notice->getOpacity(), 0);
    // MakeCharactor is given no place, so the test keeps the card and asks it for its position
    // when it is time to touch it.
    EnemySprite* third = card(play, 2);
    ASSERT_NE(third, nullptr);
    touchDown({200, 700});
    touchUp({200, 700});
    seconds(1.4);
    EXPECT_EQ(notice->getOpacity(), 0);  // two are left, swimming meanwhile
    for (EnemySprite* c : {card(play, 1), third}) {
        // Read just before the touch: the creatures have been swimming for 1.4 seconds, so the
        // places they were put at no longer hold.
        const eng::Vec2 at = c->getPosition();
        touchDown(at);
        touchUp(at);
    }
    seconds(1.4);
    EXPECT_EQ(play->Check_Now_exist_Charactor_Num(), 0);
    EXPECT_EQ(notice->getOpacity(), 255);
    // The slot's timer is no longer marked as fired, so it can bring another creature.
    EXPECT_EQ(play->spawn().timers.fireFlag[2], 0);
}

// The points label stops at the need while the stored total keeps the surplus: 45 + 10 gives 55 in
// the store and "50/50pt" on screen.
TEST_F(AquariumSceneTest, ReachingTheNeedLocksPointsUntilTheLevelUpIsChosen) {
    set("SYS_CTRL_NOW_MY_POINT", 45);
    KelpoPlay* play = start();
    placeCreature(play, 0, 9, {200, 700});  // 10 points: 55 of the 50 needed
    placeCreature(play, 1, 4, {400, 700});
    touchDown({200, 700});
    EXPECT_EQ(play->progress().LEVEL_UP_EVT_LOCK, 1);
    EXPECT_EQ(play->getChildByTag(kTagPointsLabel)->text(), "50/50pt");
    // The finger is still down from the catch that reached the need, so this move would otherwise
    // catch slot 1 in the same slide.
    touchMove({400, 700});  // the level-up panel has taken the layer's touches: no more catches
    EXPECT_EQ(play->catching().CHARA_DELETE_FLG[1], 0);
    EXPECT_EQ(stored("SYS_CTRL_NOW_MY_POINT"), 55);
    seconds(1.4);
    // A caught creature reads 1 here. -99 after a full flight time shows that creature 4 was not
    // recorded late either.
    EXPECT_EQ(stored("SYS_GET_CHARA_GET_04_FLG"), -99);
}

// 60 points are already over the need of 50 when the scene is built, so the lock is set during
// setup and not by a catch. Births have to go on under it.
TEST_F(AquariumSceneTest, APendingLevelUpAtSetupNeitherCrashesNorStopsTheAquarium) {
    set("SYS_CTRL_NOW_MY_POINT", 60);
    KelpoPlay* play = start();
    EXPECT_EQ(play->progress().LEVEL_UP_EVT_LOCK, 1);
    seconds(30);
    EXPECT_GT(play->Check_Now_exist_Charactor_Num(), 0);
}

TEST_F(AquariumSceneTest, TheTopLevelShowsNoPointsButTheLevelMaxPicture) {
    set("SYS_CTRL_SPEED_LVL", 5);
    set("SYS_CTRL_RARE_LVL", 5);
    set("SYS_CTRL_NOW_MY_POINT", 9000);
    KelpoPlay* play = start();
    EXPECT_EQ(play->getChildByTag(kTagPointsLabel)->text(), "");
    EXPECT_EQ(play->getChildByTag(kTagLevelMax)->getOpacity(), 255);
    // The two digits show speed level + rare level - 1, here 5 + 5 - 1 = 09; with both at 1 they
    // show 01.
    EXPECT_EQ(play->getChildByTag(kTagLevelTens)->textureName(), "Font1000.png");
    EXPECT_EQ(play->getChildByTag(kTagLevelUnits)->textureName(), "Font1009.png");
    EXPECT_EQ(play->progress().LEVEL_UP_EVT_LOCK, 0);
    EXPECT_EQ(stored("TODAY_SEND_COMP_TWITTER"), 0);  // the day reset; no bonus was on offer
    // The badge is made visible by hand so that the refresh below has something to take away. Only
    // then does it mark the day's bonus as used, unlike at setup.
    play->getChildByTag(kTagGiftBadge)->setOpacity(255);  // one offered earlier that day
    play->SetCPointLabel(0, 0);
    EXPECT_EQ(play->getChildByTag(kTagGiftBadge)->getOpacity(), 0);
    EXPECT_EQ(stored("TODAY_SEND_COMP_TWITTER"), 1);
}

// The records hold the place of birth, not the place a creature has swum to, so they are collected
// before leaving and compared with the rebuilt cards.
TEST_F(AquariumSceneTest, LeavingKeepsTheRecordsAndComingBackRebuildsThemAtTheirBirthPlaces) {
    KelpoPlay* play = start();
    seconds(100);
    ASSERT_EQ(play->Check_Now_exist_Charactor_Num(), 16);
    std::vector<eng::Vec2> births;
    for (int slot = 0; slot < 16; ++slot)
        births.push_back({store().getFloatForKey(key("UDEF_SAVE_X_%02d", slot), 0),
                          store().getFloatForKey(key("UDEF_SAVE_Y_%02d", slot), 0)});
    play->DeleteAllCharactor();
    play->STOP_TOTAL_TIMER();
    EXPECT_EQ(play->Check_Now_exist_Charactor_Num(), 0);
    // The leaving time is stored so that a return, even in a new process, can tell how long the
    // app was away.
    EXPECT_EQ(stored("TopTimeIN"), int(clock_.now()));
    EXPECT_EQ(store().pendingCount(), 0u);
    clock_.advance(86400);
    play->KelpoEnterForeground();
    ASSERT_EQ(play->Check_Now_exist_Charactor_Num(), 16);
    for (int slot = 0; slot < 16; ++slot) {
        // Compared exactly, which works only because no time passes between the return and this
        // check; one tick could move the creatures.
        EXPECT_EQ(card(play, slot)->getPosition().x, births[slot].x) << slot;
        EXPECT_EQ(card(play, slot)->getPosition().y, births[slot].y) << slot;
    }
    seconds(5);
    EXPECT_EQ(play->Check_Now_exist_Charactor_Num(), 16);
}

TEST_F(AquariumSceneTest, AfterAnExitAndARestartTheSavedCreaturesAndWaitsComeBack) {
    KelpoPlay* play = start();
    // Long enough for some births and too short for all sixteen, so both saved creatures and
    // running waits are there to be restored.
    seconds(12);
    const int before = play->Check_Now_exist_Charactor_Num();
    ASSERT_GT(before, 0);
    ASSERT_LT(before, 16);
    play->DeleteAllCharactor();  // the host's system exit
    play->STOP_TOTAL_TIMER();
    // The path is taken while the store is open, because the same file is opened again below.
    const std::string path = store().path();
    // The scene goes before its store is closed. The old play pointer must not be used after this;
    // start() gives a new one.
    director().reset();
    store().close();  // the process ends here
    ASSERT_TRUE(store().open(path));
    clock_.advance(5);
    play = start();
    // Right after the start only the saved creatures are back. Waits that ended while away fill
    // their slots once time runs again.
    EXPECT_EQ(play->Check_Now_exist_Charactor_Num(), before);
    seconds(1);  // the waits that ran out during the 5 s away fill their slots now
    EXPECT_GT(play->Check_Now_exist_Charactor_Num(), before);
}

TEST_F(AquariumSceneTest, ACreatureInFlightWhenTheAppLeavesIsCaughtForGood) {
    KelpoPlay* play = start();
    placeCreature(play, 2, 4, {300, 400});
    touchDown({300, 400});
    touchUp({300, 400});
    // No time has passed since the touch, so the flight is cut off at its start and leaving itself
    // has to book the catch. Otherwise the slot would still hold creature 4 and the return would
    // rebuild it.
    play->DeleteAllCharactor();
    play->STOP_TOTAL_TIMER();
    EXPECT_EQ(stored("BORN_NO_KEY_02"), -1);
    EXPECT_EQ(stored("SYS_GET_CHARA_GET_04_FLG"), 1);
    EXPECT_EQ(store().getFloatForKey("COUNT_DOWN_TIMER_02", 0), -1.0f);  // re-arms after the return
    play->KelpoEnterForeground();
    EXPECT_EQ(card(play, 2), nullptr);
}

TEST_F(AquariumSceneTest, AnArrowOfACreatureViewedInThePictureBookIsGoneAfterTheNextLeave) {
    set("SYS_GET_CHARA_GET_04_FLG", 1);  // caught before, so the picture book can show it
    set("SYS_GET_CHARA_DSP_NEW_04_FLG", 1);
    // Both creatures are placed with an arrow. Only creature 04 is then marked as seen, so slot 1
    // shows that other arrows are left alone.
    KelpoPlay* play = start();
    placeCreature(play, 0, 4, {300, 600});
    placeCreature(play, 1, 2, {300, 800});
    ASSERT_NE(play->getChildByTag(arrowTag(0)), nullptr);
    set("SYS_GET_CHARA_DSP_NEW_04_FLG", 2);  // the picture book showed creature 04
    // The arrow node goes at this notification, while the stored flag is checked after the leave,
    // which has to write 0 so that the return does not draw it again.
    eng::NotificationCenter::instance().postNotification("Zukan_End");
    EXPECT_EQ(play->getChildByTag(arrowTag(0)), nullptr);
    EXPECT_NE(play->getChildByTag(arrowTag(1)), nullptr);
    play->DeleteAllCharactor();
    play->STOP_TOTAL_TIMER();
    EXPECT_EQ(stored("ARROW_FLG_KEY_00"), 0);
    EXPECT_EQ(stored("ARROW_FLG_KEY_01"), 1);
    play->KelpoEnterForeground();
    EXPECT_EQ(play->getChildByTag(arrowTag(0)), nullptr);
    EXPECT_NE(play->getChildByTag(arrowTag(1)), nullptr);
}

TEST_F(AquariumSceneTest, DuringTheTutorialNothingIsBornAndLeavingKeepsEverything) {
    set("TUTORIAL_MODE_FLG", 1);
    set("TUTORIAL_COMP_FLG", 0);
    set("SYS_CTRL_NOW_MY_POINT", 3);  // what the tutorial's own catches leave (more is play beyond it)
    KelpoPlay* play = start();
    EXPECT_EQ(stored("SYS_CTRL_NOW_MY_POINT"), 0);  // points wait for the tutorial's end
    seconds(20);
    EXPECT_EQ(play->Check_Now_exist_Charactor_Num(), 1);  // the tutorial's own, no timer's
    // The clock behind the timers keeps counting through the tutorial; only the births are held
    // back.
    EXPECT_GT(play->spawn().timers.monTime, 19.0f);
    play->DeleteAllCharactor();
    play->STOP_TOTAL_TIMER();
    // -2 here, not the -1 that a caught creature's slot stores.
    EXPECT_EQ(store().getFloatForKey("COUNT_DOWN_TIMER_00", 0), -2.0f);
}

TEST_F(AquariumSceneTest, AMissingReviewKeyMeansReviewModeWhereOnlyHomeStillWorks) {
    // False leaves the review key unstored, so the scene has to fall back on its own default.
    KelpoPlay* play = start(false);
    EXPECT_EQ(play->modes().APL_JUDGE_MODE, 1);
    for (int tag : {kTagGameButton, kTagReviewButton, kTagTwitterButton}) {
        auto* button = dynamic_cast<eng::ControlButton*>(play->getChildByTag(tag));
        ASSERT_NE(button, nullptr);
        // Opacity and enabled are separate states, so both are checked: a button that is only
        // invisible could still be pressed.
        EXPECT_EQ(button->getOpacity(), 0) << tag;
        EXPECT_FALSE(button->isEnabled()) << tag;
    }
    EXPECT_EQ(play->getChildByTag(kTagMoreGamesBackdrop)->getOpacity(), 0);
    auto* home = dynamic_cast<eng::ControlButton*>(play->getChildByTag(kTagHomeButton));
    EXPECT_TRUE(home->isEnabled());
    EXPECT_EQ(home->getOpacity(), 255);
    play->GO_UI_BTN_1();  // reached anyway: the stored mode is read again and refuses
    EXPECT_EQ(play->hud().WALL_AD_TOGGLE, 0);
    seconds(20);  // the eye timer ran twice: the eyes stay closed
    for (int eye = 0; eye < kEyeCount; ++eye) EXPECT_EQ(play->getChildByTag(kTagEyeFirst + eye)->getOpacity(), 0);
}

TEST_F(AquariumSceneTest, TheLevelDisplayFollowsThePointsAndTheCollection) {
    KelpoPlay* play = start();
    EXPECT_EQ(play->getChildByTag(kTagPointsLabel)->text(), "0/50pt");
    EXPECT_EQ(play->getChildByTag(kTagBookPercent)->text(), "0%");
    EXPECT_EQ(play->getChildByTag(kTagLevelTens)->textureName(), "Font1000.png");
    EXPECT_EQ(play->getChildByTag(kTagLevelUnits)->textureName(), "Font1001.png");
    EXPECT_EQ(play->getChildByTag(kTagSpeedStars)->textureName(), "PyMyStar1001.png");
    EXPECT_EQ(play->getChildByTag(kTagRareStars)->textureName(), "PyMyStar1001.png");
    EXPECT_EQ(play->getChildByTag(kTagLevelMax)->getOpacity(), 0);
    eng::Node* bar = play->getChildByTag(kTagGaugeBar);
    // The factors cancel to 270 / 270 = 1, so 10 of 50 points gives a bar scale of 0.2.
    const float fullScale = (640.0f * 294 / 640 * 270 / 294) / 270;  // the full bar's x scale
    EXPECT_FLOAT_EQ(bar->getScaleX(), 0);
    placeCreature(play, 0, 9, {300, 600});  // 10 points
    touchDown({300, 600});
    touchUp({300, 600});
    EXPECT_EQ(play->getChildByTag(kTagPointsLabel)->text(), "10/50pt");
    EXPECT_FLOAT_EQ(bar->getScaleX(), 0.2f * fullScale);
    seconds(1.4);
    // 1 of 31 is 3.2 %, shown as 3. The percentage waits for the end of the flight, while points
    // and bar change at the touch.
    EXPECT_EQ(play->getChildByTag(kTagBookPercent)->text(), "3%");
}

TEST_F(AquariumSceneTest, TheTopBarSitsAsLaidOutForTheWindowWidth) {
    KelpoPlay* play = start();
    // B = 120, I = 99.6, M = 215.136, g = 10.2 for a 640-point-wide window; the row at H - B / 2.
    struct Place {
        int tag;
        float x;
    };
    const Place places[] = {
        {kTagTwitterButton, 60.0f},  {kTagReviewButton, 147.552f}, {kTagHomeButton, 277.732f},
        {kTagGameButton, 365.62f},   {kTagMoreGamesButton, 522.232f}, {kTagMoreGamesBackdrop, 522.232f},
    };
    for (const Place& p : places) {
        // With the values above, the more-games button is at 640 - 215.136 / 2 - 10.2 = 522.232
        // and the row at 1136 - 120 / 2 = 1076.
        eng::Node* node = play->getChildByTag(p.tag);
        ASSERT_NE(node, nullptr) << p.tag;
        EXPECT_NEAR(node->getPosition().x, p.x, 0.01) << p.tag;
        EXPECT_NEAR(node->getPosition().y, 1076.0f, 0.01) << p.tag;
    }
    auto* more = dynamic_cast<eng::ControlButton*>(play->getChildByTag(kTagMoreGamesButton));
    EXPECT_FALSE(more->isEnabled());  // only after the all clear
    EXPECT_EQ(more->getOpacity(), 0);
}

TEST_F(AquariumSceneTest, SceneryRegistersItsAnimationsAndScrollsTheCity) {
    KelpoPlay* play = start();
    const eng::AnimationCache& cache = eng::AnimationCache::instance();
    const std::pair<const char*, size_t> animations[] = {
        {"MEDA_ANI_02", 37}, {"MEDA_ANI_12", 37}, {"MEDA_ANI_04", 32},
        {"MEDA_ANI_14", 32}, {"TWI_ANI_01", 50},  {"NEW_ARROW_DSP", 32},
    };
    for (const auto& [name, frames] : animations) {
        // Asserted before the next line uses the pointer; an animation that was not registered
        // ends the test here with its name.
        ASSERT_NE(cache.animationByName(name), nullptr) << name;
        EXPECT_EQ(cache.animationByName(name)->frames().size(), frames) << name;
    }
    for (int tag : {kTagSky1, kTagSky2, kTagSky3, kTagCityA, kTagCityB, kTagCityC, kTagCityD})
        ASSERT_NE(play->getChildByTag(tag), nullptr) << tag;
    const float a = play->getChildByTag(kTagCityA)->getPosition().x;
    seconds(1);
    // The city moves right by 20 points a second, with half a point allowed for the step of the
    // ticks. Picture B stays one window width, 640, to the left of A and so follows it in.
    EXPECT_NEAR(play->getChildByTag(kTagCityA)->getPosition().x - a, 20.0f, 0.5f);
    EXPECT_NEAR(play->getChildByTag(kTagCityB)->getPosition().x, play->getChildByTag(kTagCityA)->getPosition().x - 640, 0.01);
}

TEST_F(AquariumSceneTest, EyesOpenForTheirAnimationAndTheBirdHidesTheTweetButtonWhileItFlies) {
    KelpoPlay* play = start();
    eng::Node* left = play->getChildByTag(kTagEyeFirst);
    eng::Node* right = play->getChildByTag(kTagEyeFirst + 1);
    play->MEDAMA_ACTION_GAMEF_NEO(0);
    EXPECT_EQ(left->getOpacity(), 0);
    play->MEDAMA_ACTION_GAMEF_NEO(3);
    EXPECT_EQ(left->getOpacity(), 255);
    EXPECT_EQ(right->getOpacity(), 255);
    EXPECT_NE(left->getActionByTag(kActionEyeFirst), nullptr);
    EXPECT_NE(right->getActionByTag(kActionEyeFirst + 1), nullptr);
    // 32 frames of 0.07 s last 2.24 s; the extra 0.1 s lets the action that closes the eyes run.
    seconds(32 * 0.07 + 0.1);
    EXPECT_EQ(left->getOpacity(), 0);

    eng::Node* bird = play->getChildByTag(kTagBird);
    eng::Node* tweet = play->getChildByTag(kTagTwitterButton);
    play->FLYING_TWITTER_ACTION_NEO(1);
    EXPECT_EQ(bird->getOpacity(), 255);
    EXPECT_EQ(tweet->getOpacity(), 0);
    seconds(2.6);  // 50 frames of 0.05 s
    EXPECT_EQ(bird->getOpacity(), 0);
    EXPECT_EQ(tweet->getOpacity(), 255);
    play->FLYING_TWITTER_ACTION_NEO(1);
    // No time passes after this call, so stopping has to hide the bird, bring the button back and
    // remove the action by itself.
    play->FLYING_TWITTER_ACTION_STOP();  // a tweet press
    EXPECT_EQ(bird->getOpacity(), 0);
    EXPECT_EQ(tweet->getOpacity(), 255);
    EXPECT_EQ(bird->getActionByTag(kActionBird), nullptr);
}

// Stored values the game never writes must not crash it or let it write nonsense.
TEST_F(AquariumSceneTest, DamagedStoredValuesNeitherCrashNorSpread) {
    struct Damage {
        const char* key;
        int value;
    };
    const Damage damages[] = {
        {"BORN_NO_KEY_00", 99},          {"BORN_NO_KEY_01", INT_MIN},     {"PAPER_NO_KEY_02", 77},
        {"BORN_NO_KEY_02", 3},           {"ARROW_FLG_KEY_02", 5},         {"TopTimeIN", INT_MIN},
        {"SYS_CTRL_SPEED_LVL", 0},       {"SYS_CTRL_RARE_LVL", INT_MAX},  {"SYS_CTRL_NOW_MY_POINT", INT_MAX},
        {"SPEED_LEVEL_MIN_TALE_00", 30}, {"SYS_GET_CHARA_POINT_03", INT_MAX}, {"SYS_GET_CHARA_DSP_NEW_03_FLG", -5},
    };
    // Written before the start, so setup, timers, catching, leaving and returning all meet the
    // damaged values in turn.
    for (const Damage& d : damages) set(d.key, d.value);
    store().setFloatForKey("COUNT_DOWN_TIMER_05", 1e30f);
    store().setFloatForKey("COUNT_DOWN_SETTIME_05", 3);
    store().setFloatForKey("UDEF_SAVE_X_02", -1e30f);
    KelpoPlay* play = start();
    EXPECT_EQ(card(play, 0), nullptr);  // no creature 99
    EXPECT_EQ(card(play, 1), nullptr);
    // Slot 2 holds a real creature, 3, with a damaged paper, arrow and x. It must still be
    // rebuilt, since the touch below needs it.
    ASSERT_NE(card(play, 2), nullptr);
    seconds(30);
    // Creature 3 is worth INT_MAX and the total is already INT_MAX, so a plain signed addition
    // would overflow. The card stays through its flight, so the touch end can still ask for its
    // position.
    touchDown(card(play, 2)->getPosition());
    touchUp(card(play, 2)->getPosition());
    seconds(2);
    play->DeleteAllCharactor();
    play->STOP_TOTAL_TIMER();
    play->KelpoEnterForeground();
    seconds(2);
    EXPECT_EQ(stored("SYS_CTRL_NOW_MY_POINT"), INT_MAX);  // held at the limit, not wrapped
}

// -- Tutorial step 4 and the gift badge: what the scenarios cannot reach before the picture-book
// button exists (step 4 follows its wipe) or cannot see (the badge's opacity).

int opacityOf(const KelpoPlay* play, int tag) {
    const eng::Node* node = play->getChildByTag(tag);
    // -1 tells a missing node from a hidden one, which gives 0.
    return node ? node->getOpacity() : -1;
}

// False for a missing node as well, so the tests pair it with opacityOf, which tells the two
// apart.
bool enabled(const KelpoPlay* play, int tag) {
    auto* button = dynamic_cast<eng::ControlButton*>(play->getChildByTag(tag));
    return button && button->isEnabled();
}

constexpr int kMenuIcons[] = {kTagGameButton, kTagHomeButton, kTagReviewButton, kTagTwitterButton};

TEST_F(AquariumSceneTest, TheTutorialHidesTheMenuAndStepFourBringsItBackAndStoresOnlyThatStep) {
    set("TUTORIAL_MODE_FLG", 1);
    set("TUTORIAL_COMP_FLG", 0);
    KelpoPlay* play = start();
    for (int tag : kMenuIcons) {
        EXPECT_EQ(opacityOf(play, tag), 0) << tag;
        EXPECT_FALSE(enabled(play, tag)) << tag;
    }
    EXPECT_EQ(opacityOf(play, kTagMoreGamesBackdrop), 0);
    EXPECT_EQ(opacityOf(play, kTagGiftBadge), 0);
    // Called directly, without the steps before it, so the result depends only on the stored
    // tutorial flags and the hidden menu.
    play->TUTORIAL_STEP_4();
    EXPECT_EQ(stored("TUTORIAL_STEP_NO"), 4);
    EXPECT_EQ(stored("TUTORIAL_MODE_FLG"), 1);  // the picture book ends the tutorial
    for (int tag : kMenuIcons) {
        EXPECT_EQ(opacityOf(play, tag), 255) << tag;
        EXPECT_TRUE(enabled(play, tag)) << tag;
    }
    EXPECT_EQ(opacityOf(play, kTagMoreGamesBackdrop), 255);
    EXPECT_EQ(play->getChildByTag(kTagTutorialMessage3), nullptr);
    EXPECT_EQ(play->getChildByTag(kTagTutorialArrow), nullptr);
}

TEST_F(AquariumSceneTest, InReviewModeStepFourShowsTheButtonsAndHidesThemAgainButHome) {
    set("TUTORIAL_MODE_FLG", 1);
    set("TUTORIAL_COMP_FLG", 0);
    set("APL_JUDGE_MODE", 1);
    KelpoPlay* play = start();
    // Step 4 brings the whole menu back, so the review mode has to be applied after it; in the
    // other order the three buttons would stay visible.
    play->TUTORIAL_STEP_4();
    for (int tag : {kTagGameButton, kTagReviewButton, kTagTwitterButton}) {
        EXPECT_EQ(opacityOf(play, tag), 0) << tag;
        EXPECT_FALSE(enabled(play, tag)) << tag;
    }
    EXPECT_EQ(opacityOf(play, kTagHomeButton), 255);
    EXPECT_TRUE(enabled(play, kTagHomeButton));
    EXPECT_EQ(opacityOf(play, kTagMoreGamesBackdrop), 0);
}

TEST_F(AquariumSceneTest, GiftBadgeShownOnlyWhileTodaysBonusCanBeHad) {
    struct Case { const char* name; const char* key; int value; int opacity; };
    const Case cases[] = {
        {"bonus available", nullptr, 0, 255},
        {"review mode", "APL_JUDGE_MODE", 1, 0},
        {"main level 9", "SYS_CTRL_SPEED_LVL", 5, 0},
        {"all clear", "SYS_GAME_ALL_CLEAR_FLG", 1, 0},
        {"tutorial", "TUTORIAL_MODE_FLG", 1, 0},
    };
    // The store outlives each round, so all six keys are set back to values that allow the bonus
    // before the case changes its one. The level case also needs the rare level at 5, since level
    // 9 is 5 + 5 - 1.
    for (const Case& c : cases) {
        set("TUTORIAL_MODE_FLG", 0);
        set("TUTORIAL_COMP_FLG", 1);
        set("APL_JUDGE_MODE", 0);
        set("SYS_CTRL_SPEED_LVL", 1);
        set("SYS_CTRL_RARE_LVL", c.value == 5 ? 5 : 1);
        set("SYS_GAME_ALL_CLEAR_FLG", 0);
        if (c.key) set(c.key, c.value);
        KelpoPlay* play = start();
        EXPECT_EQ(opacityOf(play, kTagGiftBadge), c.opacity) << c.name;
        // Ends this round's scene, so that the next start() builds a new one from the changed
        // keys.
        director().reset();
    }
}

TEST_F(AquariumSceneTest, ThePayoutHidesTheBadgeAndAReturnTheSameDayKeepsItHidden) {
    set("LAST_YYYY", 2026);
    set("LAST_MM", 1);
    set("LAST_DD", 1);
    set("PUSH_TWITTER_SND_ANDROID_BTN", 1);
    // The pending tweet flag is paid out during setup: 20 points are added and the badge is
    // already hidden when the scene appears.
    KelpoPlay* play = start();
    EXPECT_EQ(opacityOf(play, kTagGiftBadge), 0);
    EXPECT_EQ(stored("SYS_CTRL_NOW_MY_POINT"), 20);
    play->TWITTER_PRESENT_RENEW_FORM_BG();
    EXPECT_EQ(opacityOf(play, kTagGiftBadge), 0);
    // The next day the badge is back.
    clock_.set(1767225600 + 86400);
    // The same call as before, now with the clock 86400 seconds on: the new day clears the sent
    // mark, and the badge follows it.
    play->TWITTER_PRESENT_RENEW_FORM_BG();
    EXPECT_EQ(opacityOf(play, kTagGiftBadge), 255);
    EXPECT_EQ(stored("TODAY_SEND_COMP_TWITTER"), 0);
}

}  // namespace
