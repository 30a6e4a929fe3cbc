// The last-one wait: the catch that leaves exactly one creature uncollected starts it, and its start
// time is stored then, durably, so that time away and restarts count towards the day it lasts.
#include <gtest/gtest.h>

#include "tests/unit/game/play_scene_fixture.h"

namespace {

using namespace kelpo::play;

class LastOneWaitTest : public testsupport::PlaySceneTest {
protected:
    // Spawns go on meanwhile: the catch is made in a slot nothing was born in.
    void catchInFreeSlot(KelpoPlay* play, int creature) {
        for (int slot = 0; slot < kelpo::kSlotCount; ++slot)
            if (play->getChildByTag(creatureTag(slot)) == nullptr) return catchCreature(play, slot, creature);
        FAIL() << "no free slot";
    }
};

TEST_F(LastOneWaitTest, TheWaitsStartIsStoredByTheCatchThatLeavesOneMissing) {
    set("SYS_CTRL_SPEED_LVL", 5);
    set("SYS_CTRL_RARE_LVL", 5);
    for (int i = 0; i < kelpo::kCreatureCount; ++i) {
        set(key("SYS_GET_CHARA_GET_%02d_FLG", i), i != 5 && i != 17);
        set(key("SYS_GET_CHARA_DSP_NEW_%02d_FLG", i), i != 5 && i != 17 ? 2 : 0);
    }
    for (int slot = 0; slot < kelpo::kSlotCount; ++slot) set(key("BORN_NO_KEY_%02d", slot), -1);
    KelpoPlay* play = start();
    catchInFreeSlot(play, 3);  // already collected: two are still missing
    seconds(3);
    EXPECT_EQ(store().getIntegerForKey("LAST_ONE_CHARA_START_TIME", 0), 0);

    const int caughtAt = int(clock_.now());
    catchInFreeSlot(play, 5);  // one left: the wait begins
    seconds(3);
    const int started = stored("LAST_ONE_CHARA_START_TIME");
    EXPECT_GE(started, caughtAt);
    EXPECT_LE(started, caughtAt + 3);
    EXPECT_EQ(store().getIntegerForKey("LAST_ONE_CHARA_CHEET_FLG", 0), 0);  // waiting, not armed
    EXPECT_EQ(store().pendingCount(), 0u);  // flushed with the catch

    // A later catch while the wait runs leaves its start where it was.
    seconds(2);
    catchInFreeSlot(play, 3);
    seconds(3);
    EXPECT_EQ(stored("LAST_ONE_CHARA_START_TIME"), started);
}

}  // namespace
