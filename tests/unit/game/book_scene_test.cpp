// The picture book scene through the director on the null renderer with a real store: what the
// opening builds, the strips during and after a jump, the contents and marks of big panels, the
// dish of the last creature and the ways out.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/core/TouchDispatcher.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Platform.h"
#include "game/book/KelpoZukan.h"
#include "game/book/zukan_tags.h"
#include "tests/unit/game/store_fixture.h"

namespace {

class BookSceneTest : public testsupport::SceneTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SceneTest::SetUp());
        eng::platform().device->setLanguageCode("en");
        set("TUTORIAL_MODE_FLG", 0);
        set("APL_JUDGE_MODE", 0);
        for (int i : {0, 1, 5, 30}) {
            set(key("SYS_GET_CHARA_GET_%02d_FLG", i), 1);
            set(key("SYS_GET_CHARA_DSP_NEW_%02d_FLG", i), 2);
        }
        eng::NotificationCenter::instance().addObserver(this, "Zukan_End", [this] { ++zukanEnds_; });
    }
    void TearDown() override {
        eng::platform().device->clearLanguageCode();
        SceneTest::TearDown();
    }

    // A scene below, then the book pushed over it as the aquarium does; past the fade and wipe.
    KelpoZukan* open() {
        director().runWithScene(new eng::Scene());
        ticks(1);
        KelpoZukan* book = KelpoZukan::pushOverRunningScene();
        ticks(60);
        return book;
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) director().mainLoop(1.0 / 60);
    }
    static std::string labelText(const eng::Node* parent, int tag) {
        auto* label = parent ? dynamic_cast<const eng::Label*>(parent->getChildByTag(tag)) : nullptr;
        return label ? label->getString() : "(none)";
    }
    static int opacityOf(const eng::Node* parent, int tag) {
        const eng::Node* n = parent ? parent->getChildByTag(tag) : nullptr;
        return n ? int(n->getOpacity()) : -1;
    }

    // A finger on the centre of the node with that tag (window points: the layer sits at 0, 0).
    static eng::Vec2 centreOf(const eng::Node* layer, int tag) { return layer->getChildByTag(tag)->getPosition(); }
    static void down(eng::Vec2 p) { director().getTouchDispatcher()->touchBegan(p); }
    static void move(eng::Vec2 p) { director().getTouchDispatcher()->touchMoved(p); }
    static void up(eng::Vec2 p) { director().getTouchDispatcher()->touchEnded(p); }
    static void tap(eng::Vec2 p) { down(p), up(p); }

    int zukanEnds_ = 0;
};

TEST_F(BookSceneTest, OpensOnPageOneWhateverViewWasStored) {
    set("page_or_pnl_flg", 1);
    set("last_dsp_chara", 12);
    KelpoZukan* book = open();
    EXPECT_EQ(book->pagingState().view, kelpo::BookView::Page);
    EXPECT_EQ(book->pagingState().page, 0);
    EXPECT_EQ(book->pagingState().creature, 12);
    EXPECT_EQ(labelText(book, kelpo::kZkTagPositionLabel), "1/6");
    EXPECT_EQ(stored("page_or_pnl_flg"), 0);
    for (int i = 0; i < 31; ++i) {
        EXPECT_EQ(stored(key("OmoteUra_flg_%02d", i)), 0) << i;
        EXPECT_TRUE(book->bigPanel(i)->getChildren().empty()) << i;  // built when shown
        EXPECT_EQ(book->bigPanel(i)->getOpacity(), 0) << i;
        EXPECT_EQ(book->smallPanel(i)->getOpacity(), 255) << i;
    }
    EXPECT_EQ(book->pageStrip()->getContentOffset().x, 0);
    EXPECT_NE(book->getChildByTag(kelpo::TAG_YOUTUBE_BIG_BTN), nullptr);
    EXPECT_EQ(book->getChildByTag(kelpo::kZkTagIrisOpening), nullptr);  // the wipe is over
}

TEST_F(BookSceneTest, SimplifiedChineseHasNoVideoButton) {
    set("setting_lang_type", 4);
    KelpoZukan* book = open();
    EXPECT_EQ(book->getChildByTag(kelpo::TAG_YOUTUBE_BIG_BTN), nullptr);
    EXPECT_EQ(book->getChildByTag(kelpo::kZkTagVideo), nullptr);
}

TEST_F(BookSceneTest, PageWrapHoldsTheArrowsFor0274Seconds) {
    KelpoZukan* book = open();
    book->PushUpRRBTN();  // page 1 -> page 6 through the stretch on the left
    EXPECT_EQ(book->pagingState().page, 5);
    EXPECT_EQ(labelText(book, kelpo::kZkTagPositionLabel), "6/6");
    ticks(16);  // 0.267 s
    book->PushUpFFBTN();
    EXPECT_EQ(book->pagingState().page, 5);
    ticks(1);  // 0.283 s
    book->PushUpFFBTN();
    EXPECT_EQ(book->pagingState().page, 0);
    ticks(30);
    EXPECT_FLOAT_EQ(book->pageStrip()->getContentOffset().x, 0);
    EXPECT_FALSE(book->pagingState().scrollLock);
    EXPECT_EQ(stored("last_dsp_page"), 0);
}

TEST_F(BookSceneTest, OnlyTheCurrentBigPanelKeepsContents) {
    KelpoZukan* book = open();
    book->PushCharacotrPanel(0);
    ticks(15);
    EXPECT_EQ(book->pagingState().view, kelpo::BookView::Detail);
    EXPECT_EQ(labelText(book, kelpo::kZkTagPositionLabel), "1/31");
    book->PushUpRRBTN();  // creature 1 -> creature 31
    ticks(30);
    EXPECT_EQ(book->pagingState().creature, 30);
    EXPECT_EQ(labelText(book, kelpo::kZkTagPositionLabel), "31/31");
    EXPECT_FLOAT_EQ(book->panelStrip()->getContentOffset().x, -30 * 640.f);
    EXPECT_TRUE(book->bigPanel(0)->getChildren().empty());
    EXPECT_FALSE(book->bigPanel(30)->getChildren().empty());
    EXPECT_EQ(labelText(book->bigPanel(30), kelpo::kBigNumber), "No.31");
    EXPECT_EQ(stored("last_dsp_chara"), 30);
}

TEST_F(BookSceneTest, NewMarksOnFirstOpeningAndFirstArrival) {
    set("SYS_GET_CHARA_DSP_NEW_00_FLG", 1);
    set("SYS_GET_CHARA_DSP_NEW_01_FLG", 1);
    KelpoZukan* book = open();
    EXPECT_EQ(opacityOf(book->smallPanel(0), kelpo::kSmallNewMark), 255);
    book->PushCharacotrPanel(0);
    ticks(15);
    EXPECT_EQ(stored("SYS_GET_CHARA_DSP_NEW_00_FLG"), 2);
    EXPECT_EQ(book->getNewState(0), 2);
    EXPECT_EQ(opacityOf(book->smallPanel(0), kelpo::kSmallNewMark), 0);
    EXPECT_EQ(opacityOf(book->bigPanel(0), kelpo::kBigNewMark), 255);  // this visit keeps it
    book->PushUpFFBTN();
    ticks(15);
    EXPECT_EQ(stored("SYS_GET_CHARA_DSP_NEW_01_FLG"), 2);
    EXPECT_EQ(opacityOf(book->smallPanel(1), kelpo::kSmallNewMark), 0);
    EXPECT_EQ(opacityOf(book->bigPanel(1), kelpo::kBigNewMark), 255);
    book->PushUpRRBTN();  // back to creature 1, seen now: no mark anywhere
    ticks(15);
    EXPECT_EQ(opacityOf(book->bigPanel(0), kelpo::kBigNewMark), 0);
}

// The small panels' NEW marks when the book is first built, from the stored caught and new
// flags: only a caught creature not yet viewed has one (a flag the game never writes reads as
// not yet viewed; one without its caught flag as never caught), and opening it stores 2.
TEST_F(BookSceneTest, SmallPanelsShowNewMarksOnlyForCaughtCreaturesNotYetViewed) {
    struct {
        int creature, caught, flag;
        bool mark;
    } cases[] = {
        {2, 0, 0, false}, {3, 1, 1, true}, {5, 1, 2, false}, {7, 1, 3, true},
        {8, 1, -1, true}, {9, 0, 2, false}, {10, 0, 1, false}, {11, 7, 1, false},
    };
    for (const auto& c : cases) {
        set(key("SYS_GET_CHARA_GET_%02d_FLG", c.creature), c.caught);
        set(key("SYS_GET_CHARA_DSP_NEW_%02d_FLG", c.creature), c.flag);
    }
    KelpoZukan* book = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.creature);
        EXPECT_EQ(opacityOf(book->smallPanel(c.creature), kelpo::kSmallNewMark), c.mark ? 255 : 0);
        EXPECT_EQ(book->getNewState(c.creature), c.mark ? 1 : c.caught == 1 ? 2 : 0);
    }
    book->PushCharacotrPanel(7);  // cell 7 of the first page: creature 7
    ticks(15);
    EXPECT_EQ(stored("SYS_GET_CHARA_DSP_NEW_07_FLG"), 2);
}

// A pop-up closed while the book is already leaving still tells the host that no ad is open.
TEST_F(BookSceneTest, APopUpClosedWhileLeavingStillStoresThatNoAdIsOpen) {
    set("NOW_ANDROI_POP_AD_FLG", 1);
    KelpoZukan* book = open();
    book->PushUpBackPlayBTN();
    book->Adfpop_close3();
    EXPECT_EQ(stored("NOW_ANDROI_POP_AD_FLG"), 0);
    EXPECT_EQ(store().pendingCount(), 0u);
    ticks(40);
    EXPECT_EQ(zukanEnds_, 1);
    EXPECT_EQ(director().sceneCount(), 1u);
}

TEST_F(BookSceneTest, CreatureNotCaughtShowsQuestionMarksAndCooksNothing) {
    KelpoZukan* book = open();
    book->PushCharacotrPanel(2);
    ticks(15);
    const eng::Sprite* panel = book->bigPanel(2);
    EXPECT_EQ(panel->getChildByTag(kelpo::kBigPicture)->textureName(), "AllChar1999.png");
    EXPECT_EQ(labelText(panel, kelpo::kBigPoints), "???");
    EXPECT_EQ(labelText(panel, kelpo::kBigDescription), "\u3000???\n");
    EXPECT_EQ(opacityOf(panel, kelpo::kBigNoStars), 255);
    EXPECT_EQ(opacityOf(panel, kelpo::kBigStars), 0);
    EXPECT_EQ(panel->getChildByTag(kelpo::kBigCookingHint), nullptr);
    EXPECT_EQ(opacityOf(book, kelpo::kZkTagVideo), 0);
    book->BIG_SCL_Tap_Charactor(2);
    EXPECT_EQ(book->getChildByTag(kelpo::kZkTagDishOverlay), nullptr);
}

TEST_F(BookSceneTest, CookingHintGoesForGoodWithTheFirstDish) {
    KelpoZukan* book = open();
    book->PushCharacotrPanel(1);
    ticks(15);
    ASSERT_NE(book->bigPanel(1)->getChildByTag(kelpo::kBigCookingHint), nullptr);
    EXPECT_EQ(opacityOf(book->bigPanel(1), kelpo::kBigCookingHint), 255);
    book->BIG_SCL_Tap_Charactor(1);
    EXPECT_EQ(stored("ALLREADY_TAP_COIN"), 1);
    EXPECT_EQ(book->bigPanel(1)->getChildByTag(kelpo::kBigCookingHint), nullptr);
    ticks(20);
    book->SML_DSP_ANIMATION();
    ticks(15);
    EXPECT_EQ(book->getChildByTag(kelpo::kZkTagDishOverlay), nullptr);
    EXPECT_EQ(book->getChildByTag(kelpo::kZkTagDishPicture), nullptr);

    // The next opening (a restart reads the same store) builds no hint.
    director().reset();
    KelpoZukan* again = open();
    again->PushCharacotrPanel(0);
    ticks(15);
    EXPECT_EQ(again->bigPanel(0)->getChildByTag(kelpo::kBigCookingHint), nullptr);
}

TEST_F(BookSceneTest, LastCreaturesDishSwimsThreeCopies) {
    KelpoZukan* book = open();
    book->PushUpRRBTN();
    ticks(30);
    book->PushCharacotrPanel(0);
    ticks(15);
    ASSERT_EQ(book->pagingState().creature, 30);
    book->BIG_SCL_Tap_Charactor(30);
    ticks(12);
    eng::Node* dish = book->getChildByTag(kelpo::kZkTagDishPicture);
    ASSERT_NE(dish, nullptr);
    for (int tag : {10, 11, 12}) ASSERT_NE(dish->getChildByTag(tag), nullptr) << tag;
    EXPECT_TRUE(dish->getChildByTag(12)->isFlipX());
    EXPECT_EQ(opacityOf(dish, 13), 120);
    EXPECT_EQ(labelText(book, kelpo::kZkTagDishCaption).empty(), false);
}

TEST_F(BookSceneTest, ClosingShrinksBackIntoItsPage) {
    KelpoZukan* book = open();
    book->PushUpFFBTN();
    ticks(20);
    book->PushCharacotrPanel(0);  // creature 7
    ticks(15);
    const eng::Vec2 home = book->bigPanel(6)->getPosition();
    book->PushBIGClosebtn();
    EXPECT_EQ(book->getZoomLock(), 1);
    ticks(15);
    EXPECT_EQ(book->getZoomLock(), 0);
    EXPECT_EQ(book->pagingState().view, kelpo::BookView::Page);
    EXPECT_EQ(book->pagingState().page, 1);
    EXPECT_TRUE(book->bigPanel(6)->getChildren().empty());
    EXPECT_NEAR(book->bigPanel(6)->getPosition().x, home.x, 1.0);
    EXPECT_FLOAT_EQ(book->bigPanel(6)->getScaleX(), book->layout().bigScale);
    EXPECT_EQ(stored("page_or_pnl_flg"), 0);
    EXPECT_EQ(stored("last_dsp_page"), 1);
}

TEST_F(BookSceneTest, EmptyCellOfTheLastPageOpensNothing) {
    KelpoZukan* book = open();
    book->PushUpRRBTN();
    ticks(30);
    book->PushCharacotrPanel(2);
    EXPECT_EQ(book->pagingState().view, kelpo::BookView::Page);
    EXPECT_EQ(book->getZoomLock(), 0);
}

TEST_F(BookSceneTest, BackKeyLeavesOnceAndStoresTheView) {
    KelpoZukan* book = open();
    book->PushCharacotrPanel(5);
    ticks(15);
    book->onKeyBack();
    book->onKeyBack();
    EXPECT_EQ(stored("page_or_pnl_flg"), 1);
    EXPECT_EQ(stored("last_dsp_chara"), 5);
    ticks(40);  // 0.36 s wipe, 0.2 s black
    EXPECT_EQ(zukanEnds_, 1);
    EXPECT_EQ(director().sceneCount(), 1u);
}

TEST_F(BookSceneTest, ClosedPopUpEndsTheBookOnlyForOtherDevicesOutsideReviewMode) {
    struct Case {
        const char* device;
        int reviewMode;
        int ends;
    };
    for (const Case& c : {Case{"en", 0, 1}, Case{"ja", 0, 0}, Case{"zh", 0, 0}, Case{"en", 1, 0}}) {
        director().reset();
        zukanEnds_ = 0;
        eng::platform().device->setLanguageCode(c.device);
        set("APL_JUDGE_MODE", c.reviewMode);
        KelpoZukan* book = open();
        book->Adfpop_close3();
        book->Adfpop_close3();  // a second report must not pop the scene below too
        ticks(30);
        EXPECT_EQ(zukanEnds_, c.ends) << c.device << c.reviewMode;
        EXPECT_EQ(director().sceneCount(), c.ends ? 1u : 2u) << c.device << c.reviewMode;
    }
}

// The tutorial's last step ends at the first control, before it acts; a mode flag the game never
// writes (2) reads as 1 here as in the aquarium (with 2 the step never ran, nothing spawned after).
TEST_F(BookSceneTest, TutorialEndsAtTheFirstControlBeforeItActs) {
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        director().reset();
        set("TUTORIAL_MODE_FLG", mode);
        KelpoZukan* book = open();
        ASSERT_NE(book->getChildByTag(kelpo::kZkTagTutorialCircle), nullptr);
        tap(centreOf(book, kelpo::kZkHitCellFirst + 1));
        EXPECT_EQ(stored("TUTORIAL_MODE_FLG"), 0);
        EXPECT_EQ(stored("TUTORIAL_COMP_FLG"), 1);
        EXPECT_EQ(book->pagingState().view, kelpo::BookView::Detail);  // and the cell still opened
        EXPECT_EQ(book->pagingState().creature, 1);
        ticks(10);
        EXPECT_EQ(book->getChildByTag(kelpo::kZkTagTutorialCircle), nullptr);
        EXPECT_EQ(book->getChildByTag(kelpo::kZkTagTutorialAnnouncement), nullptr);
    }
}

TEST_F(BookSceneTest, TouchDispatchFollowsViewsAndLocks) {
    KelpoZukan* book = open();
    const eng::Vec2 right = centreOf(book, kelpo::kZkHitRightArrow);
    // Press, slide off, release: the arrow is white again and nothing pages.
    down(right);
    EXPECT_TRUE(book->getChildByTag(kelpo::kZkTagRightArrowGrey)->isVisible());
    move({right.x, right.y + 300});
    up({right.x, right.y + 300});
    EXPECT_FALSE(book->getChildByTag(kelpo::kZkTagRightArrowGrey)->isVisible());
    EXPECT_EQ(book->pagingState().page, 0);
    tap(right);
    EXPECT_EQ(book->pagingState().page, 1);
    ticks(20);
    // A cell press greys its panel; during the zoom the close and creature areas do nothing.
    const eng::Vec2 cell = centreOf(book, kelpo::kZkHitCellFirst + 2);
    down(cell);
    EXPECT_EQ(book->smallPanel(8)->getColor().r, 128);
    up(cell);
    EXPECT_EQ(book->smallPanel(8)->getColor().r, 255);
    ASSERT_EQ(book->pagingState().creature, 8);
    EXPECT_EQ(book->getZoomLock(), 1);
    tap(centreOf(book, kelpo::kZkHitBigClose));
    EXPECT_EQ(book->pagingState().view, kelpo::BookView::Detail);
    ticks(15);
    // The cells are dead in the detail view; the close button works once the zoom is over.
    tap(cell);
    EXPECT_EQ(book->pagingState().creature, 8);
    tap(centreOf(book, kelpo::kZkHitBigClose));
    EXPECT_EQ(book->pagingState().view, kelpo::BookView::Page);
    EXPECT_EQ(book->pagingState().page, 1);
}

// Random touches, arrow presses, returns and alert answers; after each burst the book settles and
// must hold: one dish view at most, no lock left set, contents only on the current big panel.
TEST_F(BookSceneTest, RandomEventsKeepTheBookConsistent) {
    KelpoZukan* book = open();
    std::mt19937 rng(7);
    auto pick = [&rng](int n) { return int(rng() % unsigned(n)); };
    const int areas[] = {kelpo::kZkHitRightArrow, kelpo::kZkHitLeftArrow, kelpo::kZkHitBigClose,
                         kelpo::kZkHitBigCreature, kelpo::TAG_YOUTUBE_BIG_BTN, kelpo::kZkHitCellFirst,
                         kelpo::kZkHitCellFirst + 1, kelpo::kZkHitCellFirst + 3, kelpo::kZkHitCellFirst + 4};
    for (int round = 0; round < 300; ++round) {
        for (int e = 0; e < 4; ++e) {
            const eng::Vec2 at = centreOf(book, areas[pick(9)]);
            switch (pick(6)) {
            case 0: down(at); break;
            case 1: move({float(pick(640)), float(pick(1136))}); break;
            case 2: up(at); break;
            case 3: tap(at); break;
            case 4: book->BGMStartZukanForeGroundAndroid(); break;
            case 5: book->RCV_Alert_BTN(1 + pick(3), 1 + pick(3)); break;
            }
            ticks(pick(12));
        }
        up({1, 1});
        ticks(30);
        int overlays = 0;
        for (const eng::Node* child : book->getChildren()) overlays += child->getTag() == kelpo::kZkTagDishOverlay;
        ASSERT_LE(overlays, 1) << round;
        if (overlays == 1) {  // close it the way the player does
            book->SML_DSP_ANIMATION();
            ticks(15);
        }
        ASSERT_FALSE(book->pagingState().scrollLock) << round;
        ASSERT_EQ(book->getZoomLock(), 0) << round;
        const bool detail = book->pagingState().view == kelpo::BookView::Detail;
        for (int i = 0; i < 31; ++i) {
            const bool current = detail && i == book->pagingState().creature;
            ASSERT_EQ(book->bigPanel(i)->getChildren().empty(), !current) << round << " panel " << i;
        }
    }
    EXPECT_EQ(zukanEnds_, 0);  // the back button was never touched
    EXPECT_EQ(director().sceneCount(), 2u);
}

}  // namespace
