/*
 * Ticks nodes by hand and checks in which tick their timers and update callbacks run. The
 * callbacks capture the test's locals by reference, so a loop counter such as tickNo, advanced
 * outside, tells a callback the tick it fires in. The cases then go from plain timing to changes
 * made from inside a callback: unscheduling, rescheduling under the same key, and destroying the
 * node itself.
 */
#include "core_fixture.h"

namespace {

using namespace eng;
using coretest::CoreTest;

class SchedulerTest : public CoreTest {};

struct IntervalCase {
    double interval, dt;
    std::vector<int> firingTicks;  // within the first 8 ticks
};

TEST_F(SchedulerTest, IntervalTimerFiresWhenItsTimeIsReachedThenSubtracts) {
    const IntervalCase cases[] = {
        {0.25, 0.1, {3, 5, 8}},                    // 0.3 → 0.05 left, 0.25 → 0, 0.3
        {0.1, 0.35, {1, 2, 3, 4, 5, 6, 7, 8}},     // at most once per tick
        {0, 0.1, {1, 2, 3, 4, 5, 6, 7, 8}},        // every tick
        {1.0 / 30, 1.0 / 60, {2, 4, 6, 8}},        // rounding does not cost a tick
    };
    for (const IntervalCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "interval " << c.interval << " dt " << c.dt);
        Node* node = addNode();
        std::vector<int> fired;
        int tickNo = 0;
        node->schedule("t", [&](float) { fired.push_back(tickNo); }, float(c.interval));
        // The loop advances the outer tickNo rather than a variable of its own, because the
        // callback reads that one.
        for (tickNo = 1; tickNo <= 8; ++tickNo) tick(c.dt);
        EXPECT_EQ(fired, c.firingTicks);
        // The timer refers to this round's fired and tickNo, so its node has to go before they do;
        // otherwise the next case's ticks would call it.
        node->removeFromParent();
    }
}

TEST_F(SchedulerTest, EveryTickTimerAndUpdateGetTheTicksDt) {
    struct Updating : Node {
        std::vector<float> seen;
        void update(float dt) override { seen.push_back(dt); }
    };
    auto* node = new Updating;
    addNode(node);
    node->scheduleUpdate();
    std::vector<float> timer;
    node->schedule("t", [&](float dt) { timer.push_back(dt); });
    tick(0.1);
    tick(0.2);
    EXPECT_EQ(node->seen, (std::vector<float>{0.1f, 0.2f}));
    EXPECT_EQ(timer, (std::vector<float>{0.1f, 0.2f}));
    node->unscheduleUpdate();
    tick(0.1);
    EXPECT_EQ(node->seen.size(), 2u);
}

TEST_F(SchedulerTest, ScheduleOnceFiresOnceInTheTickItsDelayHasAccumulated) {
    Node* node = addNode();
    int fired = 0, firedInTick = 0, tickNo = 0;
    node->scheduleOnce("once", [&](float) { ++fired; firedInTick = tickNo; }, 0.5f);
    // A tick is 5/60 s, about 0.083, so six ticks add up to the 0.5 s delay. Rounding must not
    // push the firing to tick 7, and the four ticks after it show that it does not repeat.
    for (tickNo = 1; tickNo <= 10; ++tickNo) tick(1.0 / 60 * 5);  // 5 frames a tick
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(firedInTick, 6);
    EXPECT_FALSE(node->isScheduled("once"));
}

TEST_F(SchedulerTest, UnscheduleInsideCallbacksIsSafe) {
    Node* node = addNode();
    int self = 0, other = 0;
    node->schedule("self", [&](float) {
        ++self;
        node->unschedule("self");
        node->unschedule("other");  // later in the same pass: must not fire
    });
    node->schedule("other", [&](float) { ++other; });
    ticks(3);
    EXPECT_EQ(self, 1);
    EXPECT_EQ(other, 0);
}

TEST_F(SchedulerTest, ReschedulingAKeyInsideItsCallbackReplacesIt) {
    Node* node = addNode();
    std::vector<std::string> log;
    node->schedule("k", [&](float) {
        log.push_back("old");
        node->schedule("k", [&](float) { log.push_back("new"); });
    });
    ticks(3);
    EXPECT_EQ(log, (std::vector<std::string>{"old", "new", "new"}));  // the new one starts next tick
}

TEST_F(SchedulerTest, TimerScheduledDuringTheTimerStepStartsCountingNextTick) {
    Node* node = addNode();
    int fired = 0, tickNo = 0, firedInTick = 0;
    node->scheduleOnce("outer", [&](float) {
        // A zero delay is due at once, yet the inner timer waits for the next tick: outer fires in
        // tick 1, inner in tick 2.
        node->scheduleOnce("inner", [&](float) { ++fired; firedInTick = tickNo; }, 0);
    }, 0);
    for (tickNo = 1; tickNo <= 3; ++tickNo) tick();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(firedInTick, 2);
}

TEST_F(SchedulerTest, TimersOfNodesNotRunningStandStill) {
    auto* node = new Node;
    int fired = 0;
    node->schedule("t", [&](float) { ++fired; }, 0.25f);
    ticks(10, 0.1);
    EXPECT_EQ(fired, 0);
    scene_->addChild(node);
    ticks(2, 0.1);
    node->removeFromParent(false);  // paused with 0.2 s accumulated
    ticks(10, 0.1);
    EXPECT_EQ(fired, 0);
    scene_->addChild(node);
    // 0.2 s kept from before the removal plus 0.1 s passes the 0.25 s interval. Had the removal
    // reset the timer, 0.1 s would not be enough.
    tick(0.1);
    EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerTest, NodeRemovingItselfInItsTimer) {
    bool destroyed = false;
    Node* node = addNode(new coretest::Probe(&destroyed));
    int fired = 0;
    node->schedule("a", [&](float) {
        ++fired;
        // Destroys the node while its own timer runs; "b", due in the same tick, must then stay
        // silent.
        node->removeFromParent();
    });
    node->schedule("b", [&](float) { ++fired; });
    tick();
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(destroyed);
    // One more tick shows that the scheduler kept nothing of the destroyed node.
    tick();
}

}  // namespace
