// The aquarium on a store holding values the game never writes: each is repaired where it would
// strand the player (a creature that takes hours to swim back, slots that never fire, points zeroed
// at every start), and the rest of the data is kept. Also the records the tutorial's births and
// the last-one rule leave behind.
#include <gtest/gtest.h>

#include <cmath>

#include "game/play/rules/creature_layout.h"
#include "tests/unit/game/play_scene_fixture.h"

namespace {

using namespace kelpo::play;

class DamagedStoreSceneTest : public testsupport::PlaySceneTest {
protected:
    static kelpo::CreatureLayout creatureLayout() { return kelpo::SerCharactor_BasePoint(640, 1136, 0); }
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

// The points are zeroed at a start before the tutorial is complete; a tutorial flag the game never
// writes counts as complete instead once the tutorial has ended (mode 0, or play beyond it).
TEST_F(DamagedStoreSceneTest, ADamagedTutorialFlagOnAStoreWithProgressKeepsThePoints) {
    enum class Flag { Seven, Text, Written };
    struct {
        const char* what;
        int mode;
        Flag comp;
        int caught;  // a creature caught, -1 none
        int speed;
        int points;  // after the start
    } cases[] = {
        {"7, creature 5 caught", 0, Flag::Seven, 5, 1, 404},
        {"text, speed level 2", 0, Flag::Text, -1, 2, 404},
        {"mode 7, completion text, creature 12 caught", 7, Flag::Text, 12, 1, 404},
        {"7 after the tutorial's end, without progress", 0, Flag::Seven, 0, 1, 404},
        {"mode 7 and 7, without progress: the tutorial runs", 7, Flag::Seven, 0, 1, 0},
        {"a real tutorial left at its first catch", 1, Flag::Written, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        director().reset();
        for (int i = 0; i < kelpo::kCreatureCount; ++i) set(key("SYS_GET_CHARA_GET_%02d_FLG", i), i == c.caught);
        set("SYS_CTRL_SPEED_LVL", c.speed);
        set("SYS_CTRL_NOW_MY_POINT", 404);
        set("TUTORIAL_MODE_FLG", c.mode);
        if (c.comp == Flag::Seven) set("TUTORIAL_COMP_FLG", 7);
        else if (c.comp == Flag::Text) store().setFloatForKey("TUTORIAL_COMP_FLG", 0.5f);
        else set("TUTORIAL_COMP_FLG", 0);
        KelpoPlay* play = start();
        EXPECT_EQ(stored("SYS_CTRL_NOW_MY_POINT"), c.points);
        const bool finished = c.points != 0;
        EXPECT_EQ(play->modes().TUTORIAL_MODE_FLG, finished ? 0 : 1);
        if (finished) {
            EXPECT_EQ(stored("TUTORIAL_MODE_FLG"), 0);
            EXPECT_EQ(stored("TUTORIAL_COMP_FLG"), 1);
        }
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
