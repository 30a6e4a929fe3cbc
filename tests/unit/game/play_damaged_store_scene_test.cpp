// The aquarium on a store holding values the game never writes: each is repaired where it would
// strand the player (a creature that takes hours to swim back, slots that never fire, points zeroed
// at every start), and the rest of the data is kept. Also the records the tutorial's births and
// the last-one rule leave behind.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "game/data/balance_constants.h"
#include "game/play/rules/creature_layout.h"
#include "tests/unit/game/play_scene_fixture.h"

namespace {

using namespace kelpo::play;

class DamagedStoreSceneTest : public testsupport::PlaySceneTest {
protected:
    static kelpo::CreatureLayout creatureLayout() { return kelpo::creatureLayoutFor(640, 1136, 0); }
    static void setRecord(int slot, int creature) {
        set(key("BORN_NO_KEY_%02d", slot), creature);
        set(key("PAPER_NO_KEY_%02d", slot), -1);
        set(key("ARROW_FLG_KEY_%02d", slot), 0);
        set(key("URAOMOTE_FLG_KEY_%02d", slot), 1);
    }
    static eng::Vec2 storedBirth(int slot) {
        return {store().getFloatForKey(key("UDEF_SAVE_X_%02d", slot), -1), store().getFloatForKey(key("UDEF_SAVE_Y_%02d", slot), -1)};
    }
};

TEST_F(DamagedStoreSceneTest, ABirthPositionOutsideTheAquariumIsReplacedByAFreshOne) {
    struct {
        float x, y;
        bool kept;
    } cases[] = {
        {90, 600, true}, {1.0e6f, 600, false}, {-1.0e6f, 600, false}, {300, 1.0e9f, false},
        {300, -1.0e9f, false}, {300, 200, false}, {-5000, -5000, false},  // 200: in the launcher band
    };
    for (int slot = 0; slot < 7; ++slot) {
        setRecord(slot, slot + 1);
        store().setFloatForKey(key("UDEF_SAVE_X_%02d", slot), cases[slot].x);
        store().setFloatForKey(key("UDEF_SAVE_Y_%02d", slot), cases[slot].y);
    }
    KelpoPlay* play = start();
    const kelpo::CreatureLayout layout = creatureLayout();
    for (int slot = 0; slot < 7; ++slot) {
        SCOPED_TRACE(slot);
        const eng::Node* card = play->getChildByTag(creatureTag(slot));
        ASSERT_NE(card, nullptr);  // the creature and its record are kept
        EXPECT_EQ(stored(key("BORN_NO_KEY_%02d", slot)), slot + 1);
        const eng::Vec2 birth = storedBirth(slot);
        EXPECT_TRUE(kelpo::insideSwimmingArea(layout, birth)) << birth.x << ", " << birth.y;
        EXPECT_LT(std::fabs(card->getPosition().x - birth.x), 2 * layout.size);  // its idle loop starts there
        if (cases[slot].kept) {
            EXPECT_EQ(birth.x, cases[slot].x);
            continue;
        }
        const eng::Vec2 base = layout.basePoint[slot];  // a fresh birth of its own slot
        EXPECT_LT(std::fabs(birth.x - base.x), 0.5f * layout.size);
        EXPECT_LT(std::fabs(birth.y - base.y), 0.5f * layout.size);
    }
    EXPECT_EQ(store().pendingCount(), 0u);
    // The same places at the next start: the repair was stored.
    const eng::Vec2 first = storedBirth(1);
    play->DeleteAllCharactor();
    play->STOP_TOTAL_TIMER();
    play->KelpoEnterForeground();
    EXPECT_EQ(storedBirth(1).x, first.x);
}

TEST_F(DamagedStoreSceneTest, SpawnTimersBeyondAnyTableWaitFireWithinTheLongestRealWait) {
    set("TopTimeIN", int(clock_.now()));
    for (int slot = 0; slot < kelpo::kSlotCount; ++slot) {
        store().setFloatForKey(key("COUNT_DOWN_TIMER_%02d", slot), 1.0e9f);
        store().setFloatForKey(key("COUNT_DOWN_SETTIME_%02d", slot), 1.0e9f);
        store().setFloatForKey(key("COUNT_DOWN_STA_%02d", slot), slot % 2 ? 0.0f : 5.0e8f);
    }
    KelpoPlay* play = start();
    seconds(16 * 25 + 2);  // sixteen of the longest wait of the tables (25 s), and the spawn delay
    EXPECT_EQ(play->Check_Now_exist_Charactor_Num(), kelpo::kSlotCount);
}

// The points are zeroed at a start before the tutorial is complete. Once the tutorial has ended
// (mode 0, stored only with its end) or the store shows play beyond it (a creature other than the
// tutorial's caught, a level above 1, more points than the tutorial's four catches pay), its flags
// count as finished whatever they hold, and are stored so. Without either, the tutorial runs, and a
// mode flag the game never writes is stored as 1, which the picture book then reads too.
TEST_F(DamagedStoreSceneTest, TutorialFlagsAreRepairedOnceAndAStoreWithProgressKeepsItsPoints) {
    constexpr int kText = -12345;  // the flag stored as a fraction: unreadable as an int
    struct {
        const char* what;
        int mode, comp;
        int caught;  // a creature caught, -1 none
        int speed;
        int points, pointsAfter;
        int storedMode, storedComp;  // after the start
    } cases[] = {
        {"mode 0, completion 7, creature 5 caught", 0, 7, 5, 1, 404, 404, 0, 1},
        {"mode 0, completion text, speed level 2", 0, kText, -1, 2, 404, 404, 0, 1},
        {"mode 7, completion text, creature 12 caught", 7, kText, 12, 1, 404, 404, 0, 1},
        {"mode 0, completion 7, without progress", 0, 7, 0, 1, 3, 3, 0, 1},
        {"mode 0, completion 0, creature 5 caught", 0, 0, 5, 1, 405, 405, 0, 1},
        {"mode 0, completion 0, without progress", 0, 0, 0, 1, 3, 3, 0, 1},
        {"mode 1, completion 0, creature 5 caught", 1, 0, 5, 1, 405, 405, 0, 1},
        {"mode 1, completion 0, speed level 3", 1, 0, -1, 3, 74, 74, 0, 1},
        {"mode 1, completion 0, more points than the tutorial pays", 1, 0, 0, 1, 74, 74, 0, 1},
        {"mode 2 without progress: the tutorial runs", 2, 0, 0, 1, 3, 0, 1, 0},
        {"mode 7 and 7 without progress: the tutorial runs", 7, 7, 0, 1, 3, 0, 1, 0},
        {"a real tutorial left at its first catch", 1, 0, 0, 1, 1, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        director().reset();
        for (int i = 0; i < kelpo::kCreatureCount; ++i) set(key("SYS_GET_CHARA_GET_%02d_FLG", i), i == c.caught);
        set("SYS_CTRL_SPEED_LVL", c.speed);
        set("SYS_CTRL_NOW_MY_POINT", c.points);
        set("TUTORIAL_MODE_FLG", c.mode);
        if (c.comp == kText) store().setFloatForKey("TUTORIAL_COMP_FLG", 0.5f);
        else set("TUTORIAL_COMP_FLG", c.comp);
        KelpoPlay* play = start();
        EXPECT_EQ(stored("SYS_CTRL_NOW_MY_POINT"), c.pointsAfter);
        EXPECT_EQ(play->modes().TUTORIAL_MODE_FLG, c.storedMode);
        EXPECT_EQ(stored("TUTORIAL_MODE_FLG"), c.storedMode);
        EXPECT_EQ(stored("TUTORIAL_COMP_FLG"), c.storedComp);
        EXPECT_EQ(store().pendingCount(), 0u);
        // The next start finds the same flags and the same points.
        director().reset();
        play = start();
        EXPECT_EQ(play->modes().TUTORIAL_MODE_FLG, c.storedMode);
        if (c.storedMode == 0) {
            EXPECT_EQ(stored("SYS_CTRL_NOW_MY_POINT"), c.pointsAfter);
        }
    }
}

// Progress values the game never writes are read as the nearest it does, so the game stays
// completable: a level outside 1..5 (speed 6 stopped the rarity at 4 for good, -100 took a hundred
// level-ups), points below 0 (INT_MIN never came back), an all clear flag other than 0 and 1.
TEST_F(DamagedStoreSceneTest, ProgressValuesTheGameNeverWritesReadAsTheNearestItWrites) {
    struct {
        const char* key;
        int value;
        int speed, rarity, points, allClear;  // as the scene reads them
    } cases[] = {
        {"SYS_CTRL_SPEED_LVL", 6, 5, 4, 40, 0},        {"SYS_CTRL_SPEED_LVL", 62, 5, 4, 40, 0},
        {"SYS_CTRL_SPEED_LVL", INT_MAX, 5, 4, 40, 0},  {"SYS_CTRL_SPEED_LVL", -100, 1, 4, 40, 0},
        {"SYS_CTRL_SPEED_LVL", INT_MIN, 1, 4, 40, 0},  {"SYS_CTRL_RARE_LVL", 1000000, 2, 5, 40, 0},
        {"SYS_CTRL_RARE_LVL", 0, 2, 1, 40, 0},         {"SYS_CTRL_NOW_MY_POINT", INT_MIN, 2, 4, 0, 0},
        {"SYS_CTRL_NOW_MY_POINT", -300, 2, 4, 0, 0},   {"SYS_GAME_ALL_CLEAR_FLG", 2, 2, 4, 40, 0},
        {"SYS_GAME_ALL_CLEAR_FLG", INT_MIN, 2, 4, 40, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.value);
        director().reset();
        set("SYS_CTRL_SPEED_LVL", 2);
        set("SYS_CTRL_RARE_LVL", 4);
        set("SYS_CTRL_NOW_MY_POINT", 40);
        set("SYS_GAME_ALL_CLEAR_FLG", 0);
        set(c.key, c.value);
        KelpoPlay* play = start();
        const auto& p = play->progress();
        EXPECT_EQ(p.SYS_CTRL_SPEED_LVL, c.speed);
        EXPECT_EQ(p.SYS_CTRL_RARE_LVL, c.rarity);
        EXPECT_EQ(p.SYS_CTRL_MAIN_LVL, c.speed + c.rarity - 1);
        EXPECT_EQ(p.SYS_CTRL_NOW_MY_POINT, c.points);
        EXPECT_EQ(play->modes().SYS_GAME_ALL_CLEAR_FLG, c.allClear);
        const int level = c.speed - 1;  // the spawn waits of the level as read
        EXPECT_EQ(play->spawn().bounds.min, float(kelpo::kSpawnWaitMin[size_t(level)]));
        EXPECT_EQ(play->spawn().bounds.max, float(kelpo::kSpawnWaitMax[size_t(level)]));
    }
}

// The tutorial shows its creatures at fixed points, but each slot's record keeps the slot's own
// random birth position: a restart before the slots first fire rebuilds them at their places.
TEST_F(DamagedStoreSceneTest, TutorialBirthsStoreTheirSlotsOwnPosition) {
    set("TUTORIAL_MODE_FLG", 1);
    set("TUTORIAL_COMP_FLG", 0);
    KelpoPlay* play = start();
    seconds(1.5);
    const eng::Node* first = play->getChildByTag(creatureTag(0));
    ASSERT_NE(first, nullptr);
    const kelpo::CreatureLayout layout = creatureLayout();
    const eng::Vec2 birth = storedBirth(0);
    EXPECT_TRUE(kelpo::insideSwimmingArea(layout, birth));
    EXPECT_LT(std::fabs(birth.x - layout.basePoint[0].x), 0.5f * layout.size);
    EXPECT_NE(birth.x, 320.0f);  // the fixed point of the first step
}

// Both upgrade levels at 5, thirty creatures collected and the rule armed: the next birth is the
// missing creature, and the rule is stored as used with that birth.
TEST_F(DamagedStoreSceneTest, TheLastOneRuleIsStoredAsUsedWhenItGivesTheMissingCreature) {
    set("SYS_CTRL_SPEED_LVL", 5);
    set("SYS_CTRL_RARE_LVL", 5);
    for (int i = 0; i < kelpo::kCreatureCount; ++i) {
        set(key("SYS_GET_CHARA_GET_%02d_FLG", i), i != 17);
        set(key("SYS_GET_CHARA_DSP_NEW_%02d_FLG", i), i != 17 ? 2 : 0);
    }
    set("LAST_ONE_CHARA_CHEET_FLG", 1);
    KelpoPlay* play = start();
    int born = -1;
    for (int t = 0; t < 60 * 30 && born < 0; ++t) {
        ticks(1);
        for (int slot = 0; slot < kelpo::kSlotCount && born < 0; ++slot)
            if (play->getChildByTag(creatureTag(slot))) born = stored(key("BORN_NO_KEY_%02d", slot));
    }
    EXPECT_EQ(born, 17);
    EXPECT_EQ(stored("LAST_ONE_CHARA_CHEET_FLG"), 2);
    EXPECT_EQ(store().pendingCount(), 0u);
}

}  // namespace
