// The picture-book button and the wipes in the running aquarium: the pressed look and dragging off,
// the visit with its time credited to the spawn timers, the badge, the heart hole after the all
// clear, and HOME's way out.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Sprite.h"
#include "game/book/KelpoZukan.h"
#include "game/play/play_tags.h"
#include "game/play/rules/book_button.h"
#include "tests/unit/game/play_scene_fixture.h"

namespace {

using namespace kelpo::play;

// Plays the aquarium through touches, stored flags and a clock that the tests can move, and reads
// the outcome from opacities, tagged child nodes and the spawn timers. A visit keeps one order:
// tap the button, let the closing wipe run until the book's scene is pushed, change the clock or
// the flags, then call `closeBook`, which brings the aquarium back. Flags that the setup reads
// have to be stored before `start`, and the helpers need a scene that is already set up.
class BookButtonSceneTest : public testsupport::PlaySceneTest {
protected:
    static eng::Vec2 bookButton(KelpoPlay* play) { return play->getChildByTag(kTagBookHitArea)->getPosition(); }
    static int opacity(KelpoPlay* play, int tag) { return play->getChildByTag(tag)->getOpacity(); }
    // Gives "none" when the wipe is absent, is no clipping node or has no stencil, so a failed
    // check prints a name instead of ending in a null access.
    static std::string holeOf(KelpoPlay* play, int wipeTag) {
        auto* clip = dynamic_cast<eng::ClippingNode*>(play->getChildByTag(wipeTag));
        return clip && clip->getStencil() ? clip->getStencil()->textureName() : "none";
    }
    // The picture book closing: it posts "Zukan_End" and pops itself.
    static void closeBook() {
        // Posted before the pop, while the book is still the running scene. No time passes in this
        // helper, so what the tests read right after it has to be settled by these two calls
        // alone.
        eng::NotificationCenter::instance().postNotification("Zukan_End");
        director().popScene();
    }
};

TEST_F(BookButtonSceneTest, DraggingOffTheButtonRestoresItAndOpensNothing) {
    KelpoPlay* play = start();
    seconds(1);
    const eng::Vec2 at = bookButton(play);
    director().getTouchDispatcher()->touchBegan(at);
    EXPECT_EQ(opacity(play, kTagBookIcon), 0);
    EXPECT_EQ(opacity(play, kTagBookIconGrey), 255);
    EXPECT_EQ(opacity(play, kTagBookArrowGrey), 255);
    director().getTouchDispatcher()->touchMoved({100, 600});
    EXPECT_EQ(opacity(play, kTagBookIcon), 255);
    EXPECT_EQ(opacity(play, kTagBookNameGrey), 0);
    director().getTouchDispatcher()->touchEnded({100, 600});
    // A real visit has its scene pushed within this second, so an unchanged lock, no wipe and the
    // play node still on top show that nothing was started.
    seconds(1);
    EXPECT_EQ(play->bookButton().ZUKAN_PUSH_LOCK, 0);
    EXPECT_EQ(play->getChildByTag(kTagWipeToBook), nullptr);
    EXPECT_EQ(director().getRunningScene()->getChildren().back(), play);
}

// The button reacts from the tutorial's step 3 on; a finished tutorial counts as past it whatever
// step the store holds (a damaged one must not lock the picture book for good).
struct StepCase {
    const char* what;
    int mode, comp;
    bool stepAsText;  // TUTORIAL_STEP_NO unreadable (stored as a float)
    int step;
    bool reacts;
};

// Takes the parameter through `WithParamInterface` because the fixture already brings googletest's
// `Test` base; `TestWithParam` would add a second one.
class BookButtonStepTest : public BookButtonSceneTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(BookButtonStepTest, TheButtonReactsOnlyPastTheTutorialsSecondStep) {
    const StepCase& c = GetParam();
    set("TUTORIAL_MODE_FLG", c.mode);
    set("TUTORIAL_COMP_FLG", c.comp);
    if (c.stepAsText) store().setFloatForKey("TUTORIAL_STEP_NO", 2.5f);
    else set("TUTORIAL_STEP_NO", c.step);
    KelpoPlay* play = start();
    seconds(1.5);  // a running tutorial is at step 1 by now
    director().getTouchDispatcher()->touchBegan(bookButton(play));
    EXPECT_EQ(opacity(play, kTagBookIconGrey), c.reacts ? 255 : 0);
    // Lifting the finger on the button is what starts a visit; a button that ignored the press
    // must ignore the release too.
    director().getTouchDispatcher()->touchEnded(bookButton(play));
    EXPECT_EQ(play->bookButton().ZUKAN_PUSH_LOCK, c.reacts ? 1 : 0);
}

// Cases are named by index (case0, case1 and so on) because googletest does not allow the spaces
// and commas of the `what` texts in test names.
INSTANTIATE_TEST_SUITE_P(Steps, BookButtonStepTest,
                         ::testing::Values(StepCase{"tutorial at step 1", 1, 0, false, 0, false},
                                           StepCase{"finished, step 4 stored", 0, 1, false, 4, true},
                                           StepCase{"finished, step 2 stored", 0, 1, false, 2, true},
                                           StepCase{"finished, step -5 stored", 0, 1, false, -5, true},
                                           StepCase{"finished, step unreadable", 0, 1, true, 0, true}),
                         [](const auto& info) { return std::string("case") + std::to_string(info.index); });

TEST_F(BookButtonSceneTest, TimeInThePictureBookIsCreditedToEveryWaitingSlot) {
    KelpoPlay* play = start();
    seconds(1);
    const kelpo::SpawnTimers before = play->spawn().timers;
    tap(bookButton(play));
    EXPECT_EQ(play->bookButton().ZUKAN_PUSH_LOCK, 1);
    tap(bookButton(play));  // a second press starts nothing
    ASSERT_NE(play->getChildByTag(kTagWipeToBook), nullptr);
    EXPECT_EQ(holeOf(play, kTagWipeToBook), "TOM_J_ANA.png");
    seconds(0.5);  // closed, covered, pushed
    ASSERT_NE(play->getChildByTag(kTagBookCover), nullptr);
    seconds(0.5);
    EXPECT_NE(dynamic_cast<KelpoZukan*>(director().getRunningScene()->getChildren().back()), nullptr);
    // Only the clock moves here and no frame runs, so the 300 s can reach the timers only through
    // the credit given on the way back.
    clock_.advance(300);
    closeBook();
    EXPECT_EQ(play->bookButton().ZUKAN_PUSH_LOCK, 0);
    int credited = 0;
    for (int slot = 0; slot < kelpo::kSlotCount; ++slot) {
        SCOPED_TRACE(slot);
        // A slot still waiting at the return has lost the 300 s: 20 s left becomes -280, with no
        // stop at zero. A slot whose set time is 0 by then gets no credit.
        const float expected = before.countDownTimer[slot] - (play->spawn().timers.countDownSettime[slot] != 0 ? 300 : 0);
        if (before.countDownSettime[slot] == 0) continue;  // fired during the visit's first second
        EXPECT_NEAR(play->spawn().timers.countDownTimer[slot], expected, 1.5f);  // the 1 s before the push
        ++credited;
    }
    EXPECT_GT(credited, 0);
    EXPECT_EQ(play->getChildByTag(kTagBookCover), nullptr);
    ASSERT_NE(play->getChildByTag(kTagWipeFromBook), nullptr);
    seconds(0.5);
    EXPECT_EQ(play->getChildByTag(kTagWipeFromBook), nullptr);
    EXPECT_TRUE(play->isTouchEnabled());
}

// The visit's time is credited in full also when it spans 19 January 2038, 03:14:08 UTC.
TEST_F(BookButtonSceneTest, TimeInThePictureBookIsCreditedAcross2038) {
    // 2^31 is 2147483648, so the clock starts 248 s short of it and the 300 s visit ends at least
    // 52 s beyond, where a signed 32-bit count of seconds no longer fits.
    clock_.set(2147483400);
    KelpoPlay* play = start();
    seconds(1);
    tap(bookButton(play));
    seconds(1);
    // Taken with the book already open, so only the 300 s lie between this copy and the values
    // read after the return.
    const kelpo::SpawnTimers before = play->spawn().timers;
    clock_.advance(300);  // past 2^31 seconds
    closeBook();
    int credited = 0;
    for (int slot = 0; slot < kelpo::kSlotCount; ++slot) {
        if (before.countDownSettime[slot] == 0 || play->spawn().timers.countDownSettime[slot] == 0) continue;
        EXPECT_NEAR(play->spawn().timers.countDownTimer[slot], before.countDownTimer[slot] - 300, 1.5f) << slot;
        ++credited;
    }
    EXPECT_GT(credited, 0);
}

TEST_F(BookButtonSceneTest, NewBadgeFollowsTheNewFlags) {
    set("SYS_GET_CHARA_GET_05_FLG", 1);
    set("SYS_GET_CHARA_DSP_NEW_05_FLG", 1);
    // The setup works the badge out from flag 1; the return from the book has to work it out
    // again, as the flag changes to 2 in between.
    KelpoPlay* play = start();
    EXPECT_EQ(opacity(play, kTagBookNewBadge), 255);
    EXPECT_EQ(opacity(play, kTagBookMedal), 0);
    tap(bookButton(play));
    seconds(1);
    set("SYS_GET_CHARA_DSP_NEW_05_FLG", 2);  // viewed in the picture book
    closeBook();
    EXPECT_EQ(opacity(play, kTagBookNewBadge), 0);
}

TEST_F(BookButtonSceneTest, AfterTheAllClearTheHoleIsAHeartAndTheMedalSparkles) {
    set("SYS_GAME_ALL_CLEAR_FLG", 1);
    KelpoPlay* play = start();
    EXPECT_EQ(holeOf(play, kTagWipeEnter), "HEART_ANA.png");
    eng::Node* medal = play->getChildByTag(kTagBookMedal);
    EXPECT_EQ(medal->getOpacity(), 255);
    ASSERT_EQ(medal->getChildren().size(), 1u);  // the sparkle emitter
    EXPECT_EQ(medal->getChildByTag(kTagMedalSparkle), medal->getChildren()[0]);
    seconds(1);
    EXPECT_EQ(play->getChildByTag(kTagWipeEnter), nullptr);
    tap(bookButton(play));
    EXPECT_EQ(holeOf(play, kTagWipeToBook), "HEART_ANA.png");
}

TEST_F(BookButtonSceneTest, HomeClosesTheIrisThenEndsTheScene) {
    int gameEnds = 0;
    int observer = 0;
    eng::NotificationCenter::instance().addObserver(&observer, "Game_End", [&] { ++gameEnds; });
    eng::Scene* below = new eng::Scene();
    director().runWithScene(below);
    eng::Scene* scene = KelpoPlay::scene();
    director().pushScene(scene);
    auto* play = dynamic_cast<KelpoPlay*>(scene->getChildren().back());
    play->setPlaymode(1);
    seconds(1);
    play->GO_UI_BTN_2();
    ASSERT_NE(play->getChildByTag(kTagWipeHome), nullptr);
    EXPECT_EQ(play->getChildByTag(kTagWipeHome)->getZOrder(), kZWipeHome);
    // The two waits bracket the end of the wipe: nothing at 0.3 s, notification and pop by 0.6 s.
    seconds(0.3);
    EXPECT_EQ(gameEnds, 0);
    seconds(0.3);
    EXPECT_EQ(gameEnds, 1);
    EXPECT_EQ(director().getRunningScene(), below);
    eng::NotificationCenter::instance().removeAllObservers(&observer);
}

}  // namespace
