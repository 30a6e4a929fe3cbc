// The aquarium's tutorial step 4 and gift badge on the null renderer with a real store: what the
// scenarios cannot reach before the picture-book button exists (step 4 follows its wipe) and what
// they cannot see (the badge's opacity).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/backends/null/NullRenderer.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/nodes/ControlButton.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/store/UserDefault.h"
#include "game/data/balance_tables.h"
#include "game/play/KelpoPlay.h"
#include "game/play/play_tags.h"

namespace {

using namespace kelpo::play;

// Starts the play scene directly on a store, clock and random source of its own. Director, store
// and platform are shared by the whole process, so what SetUp installs there TearDown has to take
// out again.
class BonusTutorialSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests that run in parallel processes from opening
        // the same store file.
        dir_ = std::filesystem::temp_directory_path() /
               ("kelpo_bonus_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a store
        // that did not open.
        ASSERT_TRUE(store().open((dir_ / "store.sqlite").string()));
        eng::setLogLevel(eng::LogLevel::Quiet);
        eng::platform().clock = &clock_;
        eng::platform().random = &random_;
        clock_.set(1767225600);
        director().reset();
        director().setWinSize({640, 1136});
        director().setRenderer(&renderer_);
        // The title, which normally writes these tables, is not run here, so the fixture has to
        // write them before a scene reads them.
        kelpo::writeAppearanceWeights(store());
        kelpo::writeSystemParameters(store());
        store().setIntegerForKey("APL_JUDGE_MODE", 0);
        store().flush();
    }
    void TearDown() override {
        // The scene goes first, while renderer, store and clock still exist. The renderer, clock
        // and random source are members of the fixture, so the pointers to them must be dropped
        // before it is destroyed.
        director().reset();
        director().setRenderer(nullptr);
        eng::NotificationCenter::instance().removeEverything();
        store().close();
        eng::resetPlatform();
        eng::setLogLevel(eng::LogLevel::Warn);
        std::filesystem::remove_all(dir_);
    }
    static eng::Director& director() { return eng::Director::instance(); }
    static eng::UserDefault& store() { return eng::UserDefault::instance(); }
    static void set(const char* key, int v) { store().setIntegerForKey(key, v); }

    // Settings made with set() are flushed here, so call it after them. The play layer is taken
    // from the scene as its last child, gets its play mode and runs one frame, so the tests see
    // the state after the first update.
    KelpoPlay* start() {
        store().flush();
        eng::Scene* scene = KelpoPlay::scene();
        director().runWithScene(scene);
        auto* play = dynamic_cast<KelpoPlay*>(scene->getChildren().back());
        play->setPlaymode(1);
        ticks(1);
        return play;
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            // The frame runs before the clock moves on by the same step, so the first frame still
            // sees the start time and 60 ticks make one second.
            director().mainLoop(1.0 / 60);
            clock_.advance(1.0 / 60);
        }
    }
    // Returns -1 for a missing node, so an expected 0 proves that the node exists and is
    // invisible.
    static int opacityOf(KelpoPlay* play, int tag) {
        const eng::Node* node = play->getChildByTag(tag);
        return node ? node->getOpacity() : -1;
    }
    // False for a missing button as well as a disabled one, which is why the tests pair it with an
    // opacity check.
    static bool enabled(KelpoPlay* play, int tag) {
        auto* button = dynamic_cast<eng::ControlButton*>(play->getChildByTag(tag));
        return button && button->isEnabled();
    }

    std::filesystem::path dir_;
    eng::NullRenderer renderer_;
    eng::ManualClock clock_;
    eng::SeededRandom random_{7};
};

constexpr int kMenuIcons[] = {kTagGameButton, kTagHomeButton, kTagReviewButton, kTagTwitterButton};

TEST_F(BonusTutorialSceneTest, TheTutorialHidesTheMenuAndStepFourBringsItBackAndStoresOnlyThatStep) {
    KelpoPlay* play = start();
    for (int tag : kMenuIcons) {
        EXPECT_EQ(opacityOf(play, tag), 0) << tag;
        EXPECT_FALSE(enabled(play, tag)) << tag;
    }
    EXPECT_EQ(opacityOf(play, kTagMoreGamesBackdrop), 0);
    EXPECT_EQ(opacityOf(play, kTagGiftBadge), 0);
    // No frame runs between this call and the checks, so the step has to take effect at once; a
    // fade over several frames would fail.
    play->TUTORIAL_STEP_4();
    EXPECT_EQ(store().getIntegerForKey("TUTORIAL_STEP_NO", -1), 4);
    EXPECT_EQ(store().getIntegerForKey("TUTORIAL_MODE_FLG", -1), -1);  // the picture book's to write
    for (int tag : kMenuIcons) {
        EXPECT_EQ(opacityOf(play, tag), 255) << tag;
        EXPECT_TRUE(enabled(play, tag)) << tag;
    }
    EXPECT_EQ(opacityOf(play, kTagMoreGamesBackdrop), 255);
    // A null result means there is no such child at all, which is stricter than an opacity of 0.
    EXPECT_EQ(play->getChildByTag(kTagTutorialMessage3), nullptr);
    EXPECT_EQ(play->getChildByTag(kTagTutorialArrow), nullptr);
}

TEST_F(BonusTutorialSceneTest, InReviewModeStepFourShowsTheButtonsAndHidesThemAgainButHome) {
    set("APL_JUDGE_MODE", 1);
    KelpoPlay* play = start();
    play->TUTORIAL_STEP_4();
    for (int tag : {kTagGameButton, kTagReviewButton, kTagTwitterButton}) {
        EXPECT_EQ(opacityOf(play, tag), 0) << tag;
        EXPECT_FALSE(enabled(play, tag)) << tag;
    }
    EXPECT_EQ(opacityOf(play, kTagHomeButton), 255);
    EXPECT_TRUE(enabled(play, kTagHomeButton));
    EXPECT_EQ(opacityOf(play, kTagMoreGamesBackdrop), 0);
}

TEST_F(BonusTutorialSceneTest, GiftBadgeShownOnlyWhileTodaysBonusCanBeHad) {
    struct Case { const char* name; const char* key; int value; int opacity; };
    const Case cases[] = {
        {"bonus available", nullptr, 0, 255},
        {"review mode", "APL_JUDGE_MODE", 1, 0},
        {"main level 9", "SYS_CTRL_SPEED_LVL", 5, 0},
        {"all clear", "SYS_GAME_ALL_CLEAR_FLG", 1, 0},
        {"tutorial", "TUTORIAL_MODE_FLG", 1, 0},
    };
    // The store outlives each scene, so every round first restores all the keys the cases change.
    // The value 5 also raises the rarity level, because main level 9 needs both levels at 5.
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
        director().reset();
    }
}

TEST_F(BonusTutorialSceneTest, ThePayoutHidesTheBadgeAndAReturnTheSameDayKeepsItHidden) {
    set("TUTORIAL_MODE_FLG", 0);
    set("TUTORIAL_COMP_FLG", 1);
    set("LAST_YYYY", 2026);
    set("LAST_MM", 1);
    set("LAST_DD", 1);
    set("PUSH_TWITTER_SND_ANDROID_BTN", 1);
    // The stored last date is the clock's own day, 1 January 2026, and the button flag is set, so
    // starting the scene already pays the bonus. The 20 points are the first entry of the tweet
    // bonus table.
    KelpoPlay* play = start();
    EXPECT_EQ(opacityOf(play, kTagGiftBadge), 0);
    EXPECT_EQ(store().getIntegerForKey("SYS_CTRL_NOW_MY_POINT", 0), 20);
    play->TWITTER_PRESENT_RENEW_FORM_BG();
    EXPECT_EQ(opacityOf(play, kTagGiftBadge), 0);
    // The next day the badge is back.
    clock_.set(1767225600 + 86400);
    // One day is 86400 seconds, so the stored date is now yesterday's and the sent mark has to
    // fall back to 0.
    play->TWITTER_PRESENT_RENEW_FORM_BG();
    EXPECT_EQ(opacityOf(play, kTagGiftBadge), 255);
    EXPECT_EQ(store().getIntegerForKey("TODAY_SEND_COMP_TWITTER", -1), 0);
}

}  // namespace
